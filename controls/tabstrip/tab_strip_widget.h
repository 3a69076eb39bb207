#pragma once

#include "tabstrip/page_frame_cache.h"
#include "tabstrip/tab_geometry.h"
#include "tabstrip/tab_label_cache.h"
#include "tabstrip/tab_model.h"
#include "tabstrip/tab_shape_cache.h"
#include "tabstrip/tab_strip_snapshot.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace controls {

// The strip on screen: lays the model's tabs out, paints them from a snapshot of the
// layout, scrolls, and reports what the user asked of a tab to its owner, which
// decides what it means. The model belongs to the owner; the widget measures its tabs
// and never changes them or the selection.
class TabStripWidget final : public QWidget {
    Q_OBJECT
public:
    using ImageSource = std::function<QImage(int imageIndex)>;

    // Each is called from Qt's event handling, which no exception may leave, and may
    // delete the widget: the widget touches nothing of its own after calling one.
    struct UserActions {
        // The left button went down on a tab, or assistive technology pressed it.
        std::function<void(int tab)> tabPressed;
        // A key asked for a tab: an arrow, Home, End or Ctrl+Tab; it may be the
        // selected one.
        std::function<void(int tab)> tabKeyed;
        // The right button came up over a tab.
        std::function<void()> tabRightClicked;
    };

    TabStripWidget(TabModel& model, QWidget* parent);

    void setUserActions(UserActions actions) { actions_ = std::move(actions); }
    // Null images for indexes that have none.
    void setImageSource(ImageSource source);
    const TabStyle& tabStyle() const { return geometry_.style(); }
    void setTabStyle(const TabStyle& style);
    // The model's tabs or selection changed: lay out again and show the selection.
    void tabsChanged();
    // The images behind the source changed: a tab with an image is longer.
    void imagesChanged();
    // The owner selected a tab the user chose: shown, and told to assistive technology.
    void selectionChanged();

    const TabModel& model() const { return model_; }
    // Computed on demand for the current size, so it is right even before a deferred
    // resize event and while the widget is hidden. Reading it scrolls nothing: a change
    // that asks for the selected tab to show is settled at the strip's next event.
    const TabLayout& tabLayout() const;
    const TabGeometry& geometry() const { return geometry_; }
    // The tabs that reach into `exposed` (the whole strip by default), and always the
    // selected one, which the page frame is drawn around.
    TabStripSnapshot snapshot() const { return snapshot(rect()); }
    TabStripSnapshot snapshot(const QRect& exposed) const;
    std::optional<int> hoveredTab() const { return hovered_; }

    // Presses a tab as the mouse does: the owner hears of it through tabPressed. The
    // accessible page tabs press this way.
    void clickTab(int index);
    // Moves a scrolling row by whole tabs; the selection stays.
    void scrollTabs(int steps);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The one way to say what changed: the geometry drops what it touched, the strip
    // repaints `changed` (all of it by default) and tells its parent when its natural
    // size moved.
    void refresh(TabChanges what, std::optional<QRect> changed = std::nullopt);
    // The step that scrolls the selected tab into view when a change asked for it.
    void settle();
    void updateTab(std::optional<int> tab);
    void setHovered(std::optional<int> tab);
    void repeatArrow();
    void releaseArrow();
    std::optional<int> keyTarget(const QKeyEvent& event) const;
    void notifySelection();

    TabModel& model_;
    UserActions actions_;
    ImageSource images_;
    // Laid out when read: a cache, which is why a const read may fill it.
    mutable TabGeometry geometry_;
    std::optional<int> hovered_;
    // The arrow the left button went down on, and the one drawn pressed: the same while
    // the mouse stays on it.
    std::optional<ScrollArrow> heldArrow_;
    std::optional<ScrollArrow> pressedArrow_;
    QTimer arrowRepeat_;
    TabShapeCache shapes_;
    PageFrameCache frames_;
    TabLabelCache labels_;
    int wheelRemainder_ = 0;
};

} // namespace controls
