#include "tabstrip/tab_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace controls {

namespace {

int along(QSize size, TabAlign align) {
    return isVertical(align) ? size.height() : size.width();
}
int across(QSize size, TabAlign align) {
    return isVertical(align) ? size.width() : size.height();
}

// A place far out of view stays far out of view, without leaving the range of a QRect.
int clampedCoordinate(std::int64_t value) {
    constexpr std::int64_t limit = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

QRect nonNegative(const QRect& rect) {
    return QRect(rect.topLeft(), QSize(std::max(rect.width(), 0), std::max(rect.height(), 0)));
}

// What a layout given no lengths lays out: no tabs.
class NoTabs final : public TabLengths {
public:
    int count() const override { return 0; }
    int length(int) const override { return 0; }
    std::int64_t before(int) const override { return 0; }
    std::vector<int> all() const override { return {}; }
};

} // namespace

TabLayout::TabLayout(const TabLayoutInput& input)
    : lengths_(input.lengths ? input.lengths : std::make_shared<NoTabs>()),
      count_(lengths_->count()), rowThickness_(input.rowThickness),
      stripMargin_(input.metrics.stripMargin), align_(input.style.align),
      thickness_(across(input.stripSize, input.style.align)), buttons_(input.style.buttons),
      spacing_(input.style.buttons ? input.metrics.buttonSpacing : 0) {
    // Offsets along a row are sums over every tab: 64 bits hold any count of tabs of any
    // int length, where an int overflowed at a few thousand tabs of very long captions.
    const std::int64_t natural =
        count_ == 0 ? 0 : lengths_->before(count_) + std::int64_t(spacing_) * (count_ - 1);
    const int length = along(input.stripSize, align_);
    const int available = length - 2 * input.metrics.stripMargin;
    if (input.style.multiLine || natural <= available)
        layRows(input, available);
    else
        layScrollingRow(input);
    placeRows(input);
}

// Wraps the tabs into rows; with more than one row each row is filled out to the
// strip's length, so the rows line up at both ends.
void TabLayout::layRows(const TabLayoutInput& input, int available) {
    const int count = tabCount();
    const int room = std::max(available, 0);
    std::vector<int> lengths = lengths_->all();
    tabs_.resize(std::size_t(count));
    rowStart_ = {0};
    int used = 0;
    for (int i = 0; i < count; ++i) {
        int& length = lengths[std::size_t(i)];
        length = std::min(std::max(length, 0), room);
        const bool rowEmpty = rowStart_.back() == i;
        if (!rowEmpty && input.style.multiLine && used + spacing_ + length > room) {
            rowStart_.push_back(i);
            used = 0;
        }
        used += (rowStart_.back() == i ? 0 : spacing_) + length;
        tabs_[std::size_t(i)].row = static_cast<int>(rowStart_.size()) - 1;
    }
    rowCount_ = static_cast<int>(rowStart_.size());
    for (int row = 0; row < rowCount_; ++row) {
        const int first = rowStart_[std::size_t(row)];
        const int end = row + 1 < rowCount_ ? rowStart_[std::size_t(row) + 1] : count;
        const int inRow = end - first;
        int extra = 0;
        if (rowCount_ > 1 && inRow > 0) {
            const int rowLength =
                std::accumulate(lengths.begin() + first, lengths.begin() + end, 0) +
                spacing_ * (inRow - 1);
            extra = std::max(room - rowLength, 0);
        }
        int x = input.metrics.stripMargin;
        for (int i = first; i < end; ++i) {
            const int share = inRow > 0 ? extra / inRow + (i - first < extra % inRow ? 1 : 0) : 0;
            const int tabLength = lengths[std::size_t(i)] + share;
            tabs_[std::size_t(i)].rect = QRect(x, 0, tabLength, input.rowThickness);
            x += tabLength + spacing_;
        }
    }
    tabArea_ = QRect(0, 0, std::max(along(input.stripSize, align_), 0), 0);
}

// One row longer than the strip: the tabs move under a pair of arrow buttons at the
// far end, whole tabs at a time. Only the tabs in view are placed; the walks below go
// over as many tabs as fit in the view, never over the whole row.
void TabLayout::layScrollingRow(const TabLayoutInput& input) {
    const int count = tabCount();
    const TabMetrics& m = input.metrics;
    const int length = along(input.stripSize, align_);
    scrolls_ = true;
    rowStart_ = {0};
    rowCount_ = 1;
    visibleLength_ = std::max(length - m.stripMargin - 2 * m.arrowLength, 0);
    std::int64_t tail = 0;
    maxFirstVisible_ = count - 1;
    for (int i = count - 1; i >= 0; --i) {
        tail += std::int64_t(lengths_->length(i)) + (i == count - 1 ? 0 : spacing_);
        if (tail > visibleLength_)
            break;
        maxFirstVisible_ = i;
    }
    firstVisible_ = std::clamp(input.firstVisible, 0, std::max(maxFirstVisible_, 0));
    shift_ = naturalOffset(firstVisible_);
    laidFirst_ = firstVisible_;
    const std::int64_t viewEnd = m.stripMargin + visibleLength_;
    for (int i = laidFirst_; i < count; ++i) {
        const QRect rect = scrolledRect(i);
        if (i > firstVisible_ && rect.left() >= viewEnd)
            break;
        tabs_.push_back({rect, 0});
    }
    // The tab before the first one in view ended in a sliver of two pixels at the
    // start edge: the margin shows no tab at all.
    tabArea_ = QRect(m.stripMargin, 0, visibleLength_, 0);
    backArrow_ = QRect(length - 2 * m.arrowLength, 0, m.arrowLength, input.rowThickness);
    forwardArrow_ = QRect(length - m.arrowLength, 0, m.arrowLength, input.rowThickness);
}

std::int64_t TabLayout::naturalOffset(int tab) const {
    return lengths_->before(tab) + std::int64_t(spacing_) * tab;
}

// A tab of the scrolling row in canonical form; one longer than the view is cut to it.
QRect TabLayout::scrolledRect(int tab) const {
    return QRect(clampedCoordinate(stripMargin_ + naturalOffset(tab) - shift_), 0,
                 std::min(lengths_->length(tab), visibleLength_), rowThickness_);
}

// Stacks the rows out from the client area and turns everything to the strip's edge.
void TabLayout::placeRows(const TabLayoutInput& input) {
    const TabMetrics& m = input.metrics;
    const int rowThickness = input.rowThickness;
    const int length = along(input.stripSize, align_);
    if (!scrolls_ && input.selected && *input.selected >= 0 && *input.selected < tabCount())
        selectedRow_ = rowOf(*input.selected);
    const int band = rowCount_ * rowThickness + (rowCount_ - 1) * spacing_;
    for (auto& place : tabs_) {
        const int slot = slotOfRow(place.row);
        place.rect.moveTop(band - (slot + 1) * rowThickness - slot * spacing_);
    }
    if (input.style.drawsSeparators()) {
        for (int i = 0; i + 1 < laidCount(); ++i) {
            if (tabs_[std::size_t(i)].row != tabs_[std::size_t(i) + 1].row)
                continue;
            const QRect& r = tabs_[std::size_t(i)].rect;
            // Centred in the gap: the separators stood closer to the button after them.
            const int x = r.right() + 1 + (spacing_ - m.separatorWidth) / 2;
            // A separator needs a neighbour on both sides in view.
            const QRect& next = tabs_[std::size_t(i) + 1].rect;
            if (scrolls_ && (r.right() < tabArea_.left() || next.left() > tabArea_.right()))
                continue;
            const int inset = std::min(m.labelPaddingAcross, rowThickness / 4);
            separators_.push_back(mapped(QLine(x, r.top() + inset, x, r.bottom() - inset)));
        }
    }
    tabArea_.setHeight(band);
    if (buttons_) {
        clientRect_ = mapped(nonNegative(
            QRect(0, band + m.buttonClientGap, length, thickness_ - band - m.buttonClientGap)));
    } else {
        const QRect page = nonNegative(QRect(0, band, length, thickness_ - band));
        pageRect_ = mapped(page);
        pageJoin_ = mapped(QRect(0, band, length, std::min(m.pageFrame, page.height())));
        clientRect_ = mapped(
            nonNegative(page.adjusted(m.pageFrame, m.pageFrame, -m.pageFrame, -m.pageFrame)));
#ifdef PLANTED_FAULT_CLIENT_BELOW_FIRST_ROW
        clientRect_ = mapped(
            nonNegative(QRect(0, rowThickness, length, thickness_ - rowThickness)
                            .adjusted(m.pageFrame, m.pageFrame, -m.pageFrame, -m.pageFrame)));
#endif
#ifdef PLANTED_FAULT_CLIENT_ONE_PIXEL_SHORT
        clientRect_.setHeight(std::max(clientRect_.height() - 1, 0));
#endif
    }
    for (auto& place : tabs_)
        place.rect = mapped(place.rect);
    tabArea_ = mapped(tabArea_);
    band_ = mapped(QRect(0, 0, length, band));
    if (scrolls_) {
        // The arrows sit in the outermost part of the band, the row's own place.
        backArrow_ = mapped(backArrow_.translated(0, band - rowThickness));
        forwardArrow_ = mapped(forwardArrow_.translated(0, band - rowThickness));
    }
}

int TabLayout::slotOfRow(int row) const {
    // Buttons keep their rows in reading order, the first row furthest out; the tab
    // look turns the rows so that the selected tab's row joins the page.
    if (buttons_)
        return rowCount_ - 1 - row;
    return (row - selectedRow_ + rowCount_) % rowCount_;
}

int TabLayout::rowOf(int tab) const {
    if (tab < 0 || tab >= tabCount())
        throw std::out_of_range("tab index out of range");
    return scrolls_ ? 0 : tabs_[std::size_t(tab)].row;
}

QRect TabLayout::tabRect(int tab) const {
    if (tab < 0 || tab >= tabCount())
        throw std::out_of_range("tab index out of range");
    const int laid = tab - laidFirst_;
    if (laid >= 0 && laid < laidCount())
        return tabs_[std::size_t(laid)].rect;
    return mapped(scrolledRect(tab));
}

TabRowPosition TabLayout::positionInRow(int tab) const {
    const int row = rowOf(tab);
    const bool first = tab == rowStart_[std::size_t(row)] || (scrolls_ && tab == 0);
    const bool last = tab + 1 == tabCount() || rowOf(tab + 1) != row;
    if (first && last)
        return TabRowPosition::Only;
    if (first)
        return TabRowPosition::Beginning;
    return last ? TabRowPosition::End : TabRowPosition::Middle;
}

QRect TabLayout::arrowRect(ScrollArrow arrow) const {
    return arrow == ScrollArrow::Back ? backArrow_ : forwardArrow_;
}

bool TabLayout::canScroll(ScrollArrow arrow) const {
    if (!scrolls_)
        return false;
    return arrow == ScrollArrow::Back ? firstVisible_ > 0 : firstVisible_ < maxFirstVisible_;
}

int TabLayout::firstVisibleShowing(int tab) const {
    if (!scrolls_ || tab < 0 || tab >= tabCount())
        return 0;
    if (tab <= firstVisible_)
        return tab;
    // Back from the tab for as long as it still ends in view: as many steps as fit.
    const std::int64_t end = naturalOffset(tab) + lengths_->length(tab);
    int first = tab;
    std::int64_t start = naturalOffset(tab);
    while (first > firstVisible_) {
        const std::int64_t earlier = start - lengths_->length(first - 1) - spacing_;
        if (end - earlier > visibleLength_)
            break;
        start = earlier;
        --first;
    }
    return std::min(first, maxFirstVisible_);
}

std::optional<int> TabLayout::tabAt(QPoint point) const {
    for (int i = 0; i < laidCount(); ++i)
        if ((tabs_[std::size_t(i)].rect & tabArea_).contains(point))
            return laidFirst_ + i;
    return std::nullopt;
}

std::optional<ScrollArrow> TabLayout::arrowAt(QPoint point) const {
    if (!scrolls_)
        return std::nullopt;
    if (backArrow_.contains(point))
        return ScrollArrow::Back;
    if (forwardArrow_.contains(point))
        return ScrollArrow::Forward;
    return std::nullopt;
}

QRect TabLayout::mapped(const QRect& r) const {
    switch (align_) {
    case TabAlign::Top:
        return r;
    case TabAlign::Bottom:
        return QRect(r.x(), thickness_ - r.y() - r.height(), r.width(), r.height());
    case TabAlign::Left:
        return QRect(r.y(), r.x(), r.height(), r.width());
    case TabAlign::Right:
        return QRect(thickness_ - r.y() - r.height(), r.x(), r.height(), r.width());
    }
    return r;
}

QLine TabLayout::mapped(const QLine& l) const {
    const auto point = [&](QPoint p) {
        switch (align_) {
        case TabAlign::Top:
            return p;
        case TabAlign::Bottom:
            return QPoint(p.x(), thickness_ - 1 - p.y());
        case TabAlign::Left:
            return QPoint(p.y(), p.x());
        case TabAlign::Right:
            return QPoint(thickness_ - 1 - p.y(), p.x());
        }
        return p;
    };
    return QLine(point(l.p1()), point(l.p2()));
}

} // namespace controls
