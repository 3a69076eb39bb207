#include "tabstrip/tab_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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

int TabLayoutInput::rowRoom() const {
    return std::max(along(stripSize, style.align) - 2 * metrics.stripMargin, 0);
}

TabLayout::TabLayout(const TabLayoutInput& input)
    : lengths_(input.lengths ? input.lengths : std::make_shared<NoTabs>()),
      count_(lengths_->count()), rowThickness_(input.rowThickness),
      stripMargin_(input.metrics.stripMargin), align_(input.style.align),
      thickness_(across(input.stripSize, input.style.align)), buttons_(input.style.buttons),
      spacing_(input.tabSpacing()) {
    // Offsets along a row are sums over every tab: 64 bits hold any count of tabs of any
    // int length, where an int overflowed at a few thousand tabs of very long captions.
    const std::int64_t natural =
        count_ == 0 ? 0 : lengths_->before(count_) + std::int64_t(spacing_) * (count_ - 1);
    const int length = along(input.stripSize, align_);
    const int available = length - 2 * input.metrics.stripMargin;
    if (input.style.multiLine)
        layWrappedRows(input);
    else if (natural <= available)
        layOneRow(input, available);
    else
        layScrollingRow(input);
    placeRows(input);
}

// Every tab in one row that holds them all.
void TabLayout::layOneRow(const TabLayoutInput& input, int available) {
    const int room = std::max(available, 0);
    int x = input.metrics.stripMargin;
    for (int i = 0; i < count_; ++i) {
        const int tabLength = std::clamp(lengths_->length(i), 0, room);
        tabs_.push_back({i, QRect(x, 0, tabLength, input.rowThickness), 0});
        x += tabLength + spacing_;
    }
    tabArea_ = QRect(0, 0, std::max(along(input.stripSize, align_), 0), 0);
}

// Wraps the tabs into rows; with more than one row each row is filled out to the
// strip's length, so the rows line up at both ends. Only the rows in view and the
// selected tab's row are placed: a strip of many tabs shows a few of its rows.
void TabLayout::layWrappedRows(const TabLayoutInput& input) {
    const int room = input.rowRoom();
    room_ = room;
    if (input.rows && input.rows->count() == count_ && input.rows->wrappedFor(room, spacing_)) {
        rows_ = input.rows;
    } else {
        auto rows = std::make_shared<TabRows>(lengths_->all());
        rows->wrap(room, spacing_);
        rows_ = std::move(rows);
    }
    rowCount_ = rows_->rowCount();
    if (input.selected && *input.selected >= 0 && *input.selected < count_)
        selectedRow_ = rows_->rowOf(*input.selected);
    tabArea_ = QRect(0, 0, std::max(along(input.stripSize, align_), 0), 0);

    std::vector<int> shown{selectedRow_};
    const std::int64_t pitch = std::int64_t(rowThickness_) + spacing_;
    const std::int64_t band = bandThickness();
    // Slot s lies band - (s + 1) * thickness - s * spacing from the strip's outer edge;
    // the outermost slots are the ones in view when the rows need more than the strip.
    std::int64_t firstSlot = 0;
    if (pitch > 0 && band - rowThickness_ - thickness_ >= 0)
        firstSlot = (band - rowThickness_ - thickness_) / pitch + 1;
    for (std::int64_t slot = firstSlot; slot < rowCount_; ++slot)
        shown.push_back(rowOfSlot(static_cast<int>(slot)));
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    for (const int row : shown) {
        const int first = rows_->rowStart(row);
        const RowFill fill = rowFill(row);
        int x = input.metrics.stripMargin;
        for (int i = first; i < rows_->rowEnd(row); ++i) {
            const int tabLength = rows_->fitted(i) + fill.grown(i - first);
            tabs_.push_back({i, QRect(x, 0, tabLength, rowThickness_), row});
            x += tabLength + spacing_;
        }
    }
}

int TabLayout::bandThickness() const {
    return rowCount_ * rowThickness_ + (rowCount_ - 1) * spacing_;
}

// How much each tab of a row grows so that the row reaches the strip's far end: the
// first `left` tabs a pixel more than the others.
TabLayout::RowFill TabLayout::rowFill(int row) const {
    const int inRow = rows_->rowEnd(row) - rows_->rowStart(row);
    if (rowCount_ < 2 || inRow <= 0)
        return {};
    const int extra = std::max(room_ - rows_->rowLength(row), 0);
    return {extra / inRow, extra % inRow};
}

QRect TabLayout::wrappedRect(int tab) const {
    const int row = rows_->rowOf(tab);
    const int first = rows_->rowStart(row);
    const RowFill fill = rowFill(row);
    int x = stripMargin_;
    for (int i = first; i < tab; ++i)
        x += rows_->fitted(i) + fill.grown(i - first) + spacing_;
    return QRect(x, 0, rows_->fitted(tab) + fill.grown(tab - first), rowThickness_);
}

int TabLayout::rowOfSlot(int slot) const {
    if (buttons_)
        return rowCount_ - 1 - slot;
    return (slot + selectedRow_) % rowCount_;
}

// One row longer than the strip: the tabs move under a pair of arrow buttons at the
// far end, whole tabs at a time. Only the tabs in view are placed; the walks below go
// over as many tabs as fit in the view, never over the whole row.
void TabLayout::layScrollingRow(const TabLayoutInput& input) {
    const int count = tabCount();
    const TabMetrics& m = input.metrics;
    const int length = along(input.stripSize, align_);
    scrolls_ = true;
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
    const std::int64_t viewEnd = m.stripMargin + visibleLength_;
    for (int i = firstVisible_; i < count; ++i) {
        const QRect rect = scrolledRect(i);
        if (i > firstVisible_ && rect.left() >= viewEnd)
            break;
        tabs_.push_back({i, rect, 0});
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
    const int band = bandThickness();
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
    return rows_ ? rows_->rowOf(tab) : 0;
}

QRect TabLayout::tabRect(int tab) const {
    if (tab < 0 || tab >= tabCount())
        throw std::out_of_range("tab index out of range");
    const auto laid = std::lower_bound(tabs_.begin(), tabs_.end(), tab,
                                       [](const Place& place, int t) { return place.tab < t; });
    if (laid != tabs_.end() && laid->tab == tab)
        return laid->rect;
    if (!rows_)
        return mapped(scrolledRect(tab));
    const int slot = slotOfRow(rows_->rowOf(tab));
    const int band = bandThickness();
    return mapped(
        wrappedRect(tab).translated(0, band - (slot + 1) * rowThickness_ - slot * spacing_));
}

TabRowPosition TabLayout::positionInRow(int tab) const {
    const int row = rowOf(tab);
    const bool first = tab == (rows_ ? rows_->rowStart(row) : 0);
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
    if (rows_)
        return wrappedTabAt(point);
    for (const Place& place : tabs_)
        if ((place.rect & tabArea_).contains(point))
            return place.tab;
    return std::nullopt;
}

// The slot from the distance to the band's inner edge, then the row's tabs: rows out of
// view are hit as they were placed, without placing them.
std::optional<int> TabLayout::wrappedTabAt(QPoint point) const {
    if (!tabArea_.contains(point) || rowThickness_ <= 0)
        return std::nullopt;
    const QPoint canonical = unmapped(point);
    const std::int64_t fromInner = std::int64_t(bandThickness()) - 1 - canonical.y();
    const std::int64_t pitch = std::int64_t(rowThickness_) + spacing_;
    if (fromInner < 0 || fromInner % pitch >= rowThickness_ || fromInner / pitch >= rowCount_)
        return std::nullopt;
    const int row = rowOfSlot(static_cast<int>(fromInner / pitch));
    for (int i = rows_->rowStart(row); i < rows_->rowEnd(row); ++i)
        if ((tabRect(i) & tabArea_).contains(point))
            return i;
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

// Every turn but the right edge's is its own inverse.
QPoint TabLayout::unmapped(QPoint p) const {
    if (align_ == TabAlign::Right)
        return QPoint(p.y(), thickness_ - 1 - p.x());
    return mapped(p);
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

QPoint TabLayout::mapped(QPoint p) const {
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
}

QLine TabLayout::mapped(const QLine& l) const {
    return QLine(mapped(l.p1()), mapped(l.p2()));
}

} // namespace controls
