#include "tabstrip/tab_geometry.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Longer than any strip can show; a caption's length is cut to it.
constexpr int MaxCaptionLength = 1 << 24;

// The model's measured lengths, as the layout reads them.
class ModelLengths final : public TabLengths {
public:
    explicit ModelLengths(const TabModel& model) : model_(model) {}
    int count() const override { return model_.count(); }
    int length(int tab) const override { return model_.length(tab); }
    std::int64_t before(int tab) const override { return model_.lengthBefore(tab); }
    std::vector<int> all() const override { return model_.lengths(); }

private:
    const TabModel& model_;
};

} // namespace

TabGeometry::TabGeometry(TabModel& model)
    : model_(model), lengths_(std::make_shared<ModelLengths>(model)) {}

void TabGeometry::invalidate(TabChanges what) {
    if (what & TabChange::Measures)
        measuresValid_ = false;
    if (what & (TabChange::Layout | TabChange::Measures))
        layout_.reset();
    if (what & TabChange::Reveal)
        revealPending_ = true;
}

void TabGeometry::setStyle(const TabStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    // A tab's length does not depend on the look: the layout alone is done again.
    invalidate(TabChange::Layout | TabChange::Reveal);
}

void TabGeometry::setMetrics(const TabMetrics& metrics) {
    if (metrics == metrics_)
        return;
    metrics_ = metrics;
    invalidate(TabChange::Measures);
}

void TabGeometry::setFont(const QFont& font) {
    if (font == font_)
        return;
    font_ = font;
    invalidate(TabChange::Measures);
}

void TabGeometry::setImages(ImageShows shows) {
    images_ = std::move(shows);
    invalidate(TabChange::Measures);
}

const TabLayout& TabGeometry::layout(QSize size, qreal ratio) {
    if (const TabLayout* current = laidOut(size))
        return *current;
    measureTabs(ratio);
    // The rows kept for the last layout are changed in place: let that layout go first.
    layout_.reset();
    TabLayoutInput input = layoutInput(size);
    input.rows = followRows(input);
    layout_.emplace(input);
    laidOutFor_ = size;
    return *layout_;
}

const TabLayout* TabGeometry::laidOut(QSize size) const {
    return layout_ && laidOutFor_ == size ? &*layout_ : nullptr;
}

void TabGeometry::settle(QSize size, qreal ratio) {
    if (!revealPending_)
        return;
    revealPending_ = false;
    const std::optional<int> selected = model_.selected();
    const TabLayout& current = layout(size, ratio);
    if (!selected || !current.scrolls())
        return;
    const int first = current.firstVisibleShowing(*selected);
    if (first != current.firstVisible())
        scrollTo(first);
}

void TabGeometry::scrollTo(int first) {
    if (first == firstVisible_)
        return;
    firstVisible_ = first;
    invalidate(TabChange::Layout);
}

QSize TabGeometry::naturalSize(qreal ratio) {
    measureTabs(ratio);
    const std::int64_t natural = 2 * metrics_.stripMargin + model_.lengthBefore(model_.count());
    const int length = static_cast<int>(std::min<std::int64_t>(natural, QWIDGETSIZE_MAX));
    const int thickness = rowThickness_ + 2 * metrics_.pageFrame + metrics_.pageHintThickness;
    const QSize hint(length, thickness);
    return isVertical(style_.align) ? hint.transposed() : hint;
}

QSize TabGeometry::smallestSize(qreal ratio) {
    measureTabs(ratio);
    const QSize hint(2 * metrics_.stripMargin + 2 * metrics_.arrowLength,
                     rowThickness_ + 2 * metrics_.pageFrame);
    return isVertical(style_.align) ? hint.transposed() : hint;
}

bool TabGeometry::takeNaturalSizeChange(qreal ratio) {
    const std::pair sizes(naturalSize(ratio), smallestSize(ratio));
    if (reportedSizes_ == sizes)
        return false;
    reportedSizes_ = sizes;
    return true;
}

int TabGeometry::measure(const Tab& tab) {
    const bool hasImage = images_ && images_(tab.imageIndex);
    const int image = hasImage ? metrics_.iconSize + metrics_.iconTextGap : 0;
    // Whole pixels at the top of the fractional width, or the painter elides a text
    // that the tab was sized to hold. A caption of any length must give an int
    // length: far longer than any screen is enough.
    const double advance =
        std::min(std::ceil(captions_.advance(tab.caption)), double(MaxCaptionLength));
#ifdef PLANTED_BENIGN_WIDER_TABS
    return 2 * (metrics_.labelPaddingAlong + 8) + image + static_cast<int>(advance) + 1;
#endif
#ifdef PLANTED_BENIGN_NARROWER_TABS
    return 2 + image + static_cast<int>(advance) + 1;
#endif
    return 2 * metrics_.labelPaddingAlong + image + static_cast<int>(advance) + 1;
}

// Measures the tabs added since the last layout, or every tab when what they were
// measured with has changed. Captions are measured through the cache, which keeps
// them while the font stays.
void TabGeometry::measureTabs(qreal ratio) {
    captions_.use(font_, ratio);
    if (measuresValid_ && ratio == measuredRatio_) {
        model_.measureNew([this](const Tab& tab) { return measure(tab); });
        return;
    }
    rowThickness_ =
        std::max(QFontMetrics(font_).height(), metrics_.iconSize) + 2 * metrics_.labelPaddingAcross;
#ifdef PLANTED_BENIGN_TALLER_ROWS
    rowThickness_ += 10;
#endif
#ifdef PLANTED_BENIGN_SHORTER_ROWS
    rowThickness_ -= 4;
#endif
    measuredRatio_ = ratio;
    model_.measureAll([this](const Tab& tab) { return measure(tab); });
    measuresValid_ = true;
    layout_.reset();
}

TabLayoutInput TabGeometry::layoutInput(QSize size) {
    TabLayoutInput input(metrics_);
    input.stripSize = size;
    input.style = style_;
    input.selected = model_.selected();
    input.firstVisible = firstVisible_;
    input.rowThickness = rowThickness_;
    input.lengths = lengths_;
    return input;
}

// Many rows follow the model's changes, and wrap again from the first row they reach;
// a single row reads the model's sums and keeps no rows.
std::shared_ptr<const TabRows> TabGeometry::followRows(const TabLayoutInput& input) {
    const TabLengthChanges changes = model_.takeLengthChanges();
    if (!input.style.multiLine) {
        rows_.reset();
        return nullptr;
    }
    if (!rows_) {
        rows_ = std::make_shared<TabRows>(model_.lengths());
    } else {
        if (rows_.use_count() > 1)
            rows_ = std::make_shared<TabRows>(*rows_); // a copied layout still reads them
        rows_->follow(*lengths_, changes);
    }
    rows_->wrap(input.rowRoom(), input.tabSpacing());
    return rows_;
}

} // namespace controls
