#pragma once

#include "tabstrip/tab_lengths.h"
#include "tabstrip/tab_metrics.h"
#include "tabstrip/tab_rows.h"
#include "tabstrip/tab_style.h"

#include <QLine>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace controls {

// What the geometry depends on. Lengths are along the strip (left to right on top
// and bottom, top to bottom on the sides), the thickness across it.
struct TabLayoutInput {
    explicit TabLayoutInput(const TabMetrics& strip) : metrics(strip) {}
    // The room along a row for its tabs, and the gap between neighbours.
    int rowRoom() const;
    int tabSpacing() const { return style.buttons ? metrics.buttonSpacing : 0; }

    TabMetrics metrics;
    QSize stripSize;
    // The tabs' natural lengths (label and padding) with their sums: a single row that
    // scrolls then costs what its tabs in view cost, however many there are. None: no tabs.
    std::shared_ptr<const TabLengths> lengths;
    // A multi-line strip's rows, kept from the last layout and wrapped for this one;
    // none, or rows wrapped for another length, and the layout wraps the lengths itself.
    std::shared_ptr<const TabRows> rows;
    int rowThickness = 0;
    TabStyle style;
    std::optional<int> selected;
    int firstVisible = 0; // the first tab shown when a single row scrolls
};

enum class TabRowPosition { Only, Beginning, Middle, End };
enum class ScrollArrow { Back, Forward };

// The strip's geometry: rows, each tab's rectangle, the scroll arrows and the client
// rectangle, in the strip's own pixels. Painting, hit testing, hot tracking and
// accessibility all read it, so what is hit is what is drawn. No painting here.
// A row that scrolls places only the tabs in view, and many rows only the rows in view
// and the selected tab's; the place of any other tab is worked out when asked for.
class TabLayout {
public:
    TabLayout() = default;
    explicit TabLayout(const TabLayoutInput& input);

    int tabCount() const { return count_; }
    int rowCount() const { return rowCount_; }
    int rowOf(int tab) const;
    // Slot 0 is the row next to the client area, higher slots lie further out.
    int slotOfRow(int row) const;
    TabRowPosition positionInRow(int tab) const;

    QRect tabRect(int tab) const;
    // The tabs that were placed, in order: every tab of a row that fits; on a row that
    // scrolls those in view and the one just before them; on many rows those of the
    // rows in view and of the selected tab's row. Any tab that shows is among them.
    int laidCount() const { return static_cast<int>(tabs_.size()); }
    int laidTab(int laid) const { return tabs_[std::size_t(laid)].tab; }
    // The part of the tab that shows: empty when it is scrolled out of view.
    QRect visibleTabRect(int tab) const { return tabRect(tab) & tabArea_; }
    // Where tabs may show; painting clips to it.
    QRect tabArea() const { return tabArea_; }
    // The tabs' whole band along the strip, the scroll arrows included.
    QRect band() const { return band_; }
    // The frame that the tab look draws around the client area; empty for buttons.
    QRect pageRect() const { return pageRect_; }
    // The page frame's edge along the tabs, where it opens under the selected tab.
    QRect pageJoin() const { return pageJoin_; }
    QRect clientRect() const { return clientRect_; }
    // Between neighbouring buttons of a row, when the style asks for separators.
    const std::vector<QLine>& separators() const { return separators_; }

    bool scrolls() const { return scrolls_; }
    int firstVisible() const { return firstVisible_; }
    int maxFirstVisible() const { return maxFirstVisible_; }
    QRect arrowRect(ScrollArrow arrow) const;
    bool canScroll(ScrollArrow arrow) const;
    // The first visible tab that shows `tab` whole, moving as little as it can.
    int firstVisibleShowing(int tab) const;

    std::optional<int> tabAt(QPoint point) const;
    std::optional<ScrollArrow> arrowAt(QPoint point) const;

private:
    struct Place {
        int tab = 0;
        QRect rect;
        int row = 0;
    };
    void layOneRow(const TabLayoutInput& input, int available);
    void layWrappedRows(const TabLayoutInput& input);
    void layScrollingRow(const TabLayoutInput& input);
    struct RowFill {
        int share = 0;
        int left = 0;
        int grown(int inRow) const { return share + (inRow < left ? 1 : 0); }
    };
    RowFill rowFill(int row) const;
    // A tab of the wrapped rows in canonical form, at its row's place along the strip.
    QRect wrappedRect(int tab) const;
    int rowOfSlot(int slot) const;
    int bandThickness() const;
    std::optional<int> wrappedTabAt(QPoint point) const;
    QPoint unmapped(QPoint point) const;
    // Where a tab starts in the unscrolled row, spacing included.
    std::int64_t naturalOffset(int tab) const;
    QRect scrolledRect(int tab) const;
    void placeRows(const TabLayoutInput& input);
    QRect mapped(const QRect& canonical) const;
    QLine mapped(const QLine& canonical) const;
    QPoint mapped(QPoint canonical) const;

    std::shared_ptr<const TabLengths> lengths_;
    int count_ = 0;
    std::vector<Place> tabs_;             // by tab; canonical (top) form until placeRows maps it
    std::shared_ptr<const TabRows> rows_; // wrapped rows only
    int room_ = 0;                        // along a wrapped row
    int rowThickness_ = 0;
    int stripMargin_ = 0;
    std::int64_t shift_ = 0; // the natural offset of the first tab in view
    TabAlign align_ = TabAlign::Top;
    int thickness_ = 0;
    int rowCount_ = 1;
    int selectedRow_ = 0;
    bool buttons_ = false;
    bool scrolls_ = false;
    int firstVisible_ = 0;
    int maxFirstVisible_ = 0;
    int visibleLength_ = 0;
    int spacing_ = 0;
    QRect tabArea_, band_, pageRect_, pageJoin_, clientRect_, backArrow_, forwardArrow_;
    std::vector<QLine> separators_;
};

} // namespace controls
