#pragma once

#include "tabstrip/caption_measure_cache.h"
#include "tabstrip/page_frame_cache.h"
#include "tabstrip/tab_label_cache.h"
#include "tabstrip/tab_layout.h"
#include "tabstrip/tab_model.h"
#include "tabstrip/tab_shape_cache.h"
#include "tabstrip/tab_strip_snapshot.h"

#include <QFontMetricsF>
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
    const TabStyle& tabStyle() const { return style_; }
    // The lengths of the strip's parts, from its style and font.
    const TabMetrics& metrics() const { return metrics_; }
    void setTabStyle(const TabStyle& style);
    // The model's tabs or selection changed: lay out again and show the selection.
    void tabsChanged();
    // The images behind the source changed: a tab with an image is longer.
    void imagesChanged();
    // The owner selected a tab the user chose: shown, and told to assistive technology.
    void selectionChanged();

    const TabModel& model() const { return model_; }
    // Computed on demand for the current size, so it is right even before a deferred
    // resize event and while the widget is hidden.
    const TabLayout& tabLayout() const;
    // The tabs that reach into `exposed` (the whole strip by default), and always the
    // selected one, which the page frame is drawn around.
    TabStripSnapshot snapshot() const { return snapshot(rect()); }
    TabStripSnapshot snapshot(const QRect& exposed) const;
    std::optional<int> hoveredTab() const { return hovered_; }
    const CaptionMeasureCache& captionMeasures() const { return captions_; }

    // Presses a tab as the mouse does: the owner hears of it through tabPressed. The
    // accessible page tabs press this way.
    void clickTab(int index);
    // Moves a scrolling row by whole tabs; the selection stays.
    void scrollTabs(int steps);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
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
    TabLayoutInput layoutInput() const;
    int measure(const Tab& tab) const;
    void measureTabs() const;
    void invalidateMeasures();
    int rowThickness() const;
    void invalidateLayout();
    void updateTab(std::optional<int> tab);
    void setHovered(std::optional<int> tab);
    void repeatArrow();
    void releaseArrow();
    std::optional<int> keyTarget(const QKeyEvent& event) const;
    void notifySelection();

    TabModel& model_;
    UserActions actions_;
    ImageSource images_;
    TabStyle style_;
    TabMetrics metrics_;
    mutable int firstVisible_ = 0;
    // The selected tab is scrolled into view at the next layout.
    mutable bool revealSelected_ = false;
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
    mutable std::optional<TabLayout> layout_;
    mutable QSize laidOutFor_;
    // Each tab's length lives in the model, which sums them; a new tab is measured
    // at the next layout, and all of them only when the font, the ratio, the style or
    // the images change. Captions are measured through the cache.
    mutable CaptionMeasureCache captions_;
    mutable bool measuresValid_ = false;
    mutable qreal measuredRatio_ = 0;
    mutable int rowThickness_ = 0;
    std::shared_ptr<const TabLengths> lengths_;
};

} // namespace controls
