#pragma once

#include <QTabBar>

#include <cstdint>
#include <functional>
#include <optional>

namespace qtabbarstrip {

// Qt's tab bar with every change of the current tab that the user makes routed to
// the owner, which raises the click events and may refuse the change, and with hot
// tracking painted over the style, since Fusion draws no hovered tab.
class StripTabBar final : public QTabBar {
    Q_OBJECT
public:
    // `clicked` gets the index the user clicked, moved to by key or wheel; the owner
    // decides whether it becomes current. `rightClicked` is a right click on a tab.
    StripTabBar(std::function<void(int)> clicked, std::function<void()> rightClicked,
                QWidget* parent);

    bool hotTrack() const { return hotTrack_; }
    void setHotTrack(bool on);
    std::optional<int> hoveredTab() const { return hovered_; }

    // The tab's caption as given and its serial, from its record; see tab_record.h.
    QString captionAt(int index) const;
    std::uint64_t serialAt(int index) const;
    std::optional<int> indexOfSerial(std::uint64_t serial) const;
    // The part of the tab that shows: inside the bar and clear of its scroll buttons;
    // empty for a tab scrolled out of view.
    QRect visibleTabRect(int index) const;
    // What a click on the tab does, for the page tab's press action.
    void clickTab(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void tabLayoutChange() override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void childEvent(QChildEvent* event) override;

private:
    void setHovered(std::optional<int> tab);
    std::optional<int> keyTarget(int key) const;

    std::function<void(int)> clicked_;
    std::function<void()> rightClicked_;
    bool hotTrack_ = false;
    std::optional<int> hovered_;
    int wheelRemainder_ = 0;
};

} // namespace qtabbarstrip
