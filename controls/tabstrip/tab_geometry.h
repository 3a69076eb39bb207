#pragma once

#include "tabstrip/caption_measure_cache.h"
#include "tabstrip/tab_layout.h"
#include "tabstrip/tab_model.h"
#include "tabstrip/tab_rows.h"

#include <QFlags>
#include <QFont>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace controls {

// What a change to the strip touches.
enum class TabChange : unsigned {
    // The tabs, the selection, the arrangement or the first tab in view: lay out again.
    Layout = 0x1,
    // What the tabs are measured with: the font, the style's paddings, the images.
    Measures = 0x2,
    // The selected tab is to be brought into view at the next settle().
    Reveal = 0x4,
};
Q_DECLARE_FLAGS(TabChanges, TabChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(TabChanges)

// The strip's geometry and all it depends on, in one place: the tabs' measures, the
// layout with what it was made for, the first tab in view of a row that scrolls and a
// pending scroll to the selected tab. A change says what it touched through
// invalidate(), the one way in; the layout is made again when it is next read, for the
// size it is read for. Reading it scrolls nothing: settle() is the step that does.
// Paints nothing.
class TabGeometry {
public:
    // Whether a tab's image draws: a tab with one is longer.
    using ImageShows = std::function<bool(int imageIndex)>;

    explicit TabGeometry(TabModel& model);

    void invalidate(TabChanges what);

    // Each changes only when the value differs, and says so through invalidate().
    void setStyle(const TabStyle& style);
    void setMetrics(const TabMetrics& metrics);
    void setFont(const QFont& font);
    void setImages(ImageShows shows);
    const TabStyle& style() const { return style_; }
    const TabMetrics& metrics() const { return metrics_; }

    // The layout for a strip of `size` at this device pixel ratio.
    const TabLayout& layout(QSize size, qreal ratio);
    // The layout last made, while it still holds for `size`; null when it is to be made
    // again. Makes nothing.
    const TabLayout* laidOut(QSize size) const;
    // The step that scrolls: a pending reveal brings the selected tab into a scrolling
    // row's view, moving it as little as it can.
    void settle(QSize size, qreal ratio);
    // Moves a scrolling row so that `first` is the first tab in view.
    void scrollTo(int first);

    // The length of the whole row and one row's thickness, and the least that shows a
    // tab and the arrows.
    QSize naturalSize(qreal ratio);
    QSize smallestSize(qreal ratio);
    // True once after each change of either size, the first time they are asked for.
    bool takeNaturalSizeChange(qreal ratio);

    // A caption's advance in the strip's font, as the tabs were measured.
    double captionAdvance(const QString& caption) { return captions_.advance(caption); }

private:
    friend struct TabGeometryProbe;

    int measure(const Tab& tab);
    void measureTabs(qreal ratio);
    TabLayoutInput layoutInput(QSize size);
    std::shared_ptr<const TabRows> followRows(const TabLayoutInput& input);

    TabModel& model_;
    std::shared_ptr<const TabLengths> lengths_;
    TabStyle style_;
    TabMetrics metrics_;
    QFont font_;
    ImageShows images_;
    // Each tab's length lives in the model, which sums them; a new tab is measured at
    // the next layout, and all of them only when what they are measured with changes.
    CaptionMeasureCache captions_;
    bool measuresValid_ = false;
    qreal measuredRatio_ = 0;
    int rowThickness_ = 0;
    std::shared_ptr<TabRows> rows_;
    std::optional<TabLayout> layout_;
    QSize laidOutFor_;
    int firstVisible_ = 0;
    bool revealPending_ = false;
    std::optional<std::pair<QSize, QSize>> reportedSizes_;
};

} // namespace controls
