#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QStyleOptionTabWidgetFrame;

namespace qtabbarstrip {

class StripTabBar;

// The strip on screen: Qt's tab bar on one edge and a page frame around the rest, laid
// out and drawn by the style as a tab widget lays out and draws its own. The geometry
// is computed from the current size whenever it is asked for, so it is right even
// while the widget is hidden and its resize event has not come yet.
class TabBarPage final : public QWidget {
    Q_OBJECT
public:
    struct Geometry {
        QRect bar;      // where the tab bar stands
        QRect pane;     // the page frame
        QRect contents; // inside the frame: the client area
    };

    TabBarPage(std::function<void(int)> clicked, std::function<void()> rightClicked,
               QWidget* parent);

    StripTabBar& bar() const { return *bar_; }
    const Geometry& geometry() const;
    // The tabs, their pictures or the shape changed: place the bar again and repaint.
    void relayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStyleOptionTabWidgetFrame frameOption() const;
    // The bar's thickness across, kept when the last tab goes, so that the client area
    // does not jump when the strip is emptied and filled again.
    int emptyBarThickness() const;

    StripTabBar* bar_;
    // The bar's size hint walks every tab, and the client area is read four members at
    // a time: the geometry is kept until the size or what relayout() stands for changes.
    mutable std::optional<Geometry> geometry_;
    mutable QSize geometryFor_;
};

} // namespace qtabbarstrip
