#pragma once

#include "tabstrip/tab_lengths.h"

#include <cstdint>
#include <span>
#include <vector>

namespace controls {

// Where the rows of a multi-line strip break, kept from one change to the next. The
// tabs fill each row in order, a tab that would pass the row's end starting the next;
// a change at one tab wraps again from the row before it on, and stops as soon as the
// breaks meet the old ones. The lengths are kept here in a plain array, so wrapping
// and finding a tab's row or place reads no tree.
class TabRows {
public:
    TabRows() = default;
    explicit TabRows(std::vector<int> lengths);

    int count() const { return static_cast<int>(lengths_.size()); }
    int length(int tab) const { return lengths_[std::size_t(tab)]; }
    void insert(int tab, int length);
    void remove(int tab);
    void setLength(int tab, int length);
    // Brings the copy up to the lengths' own changes; a journal that lost track, or one
    // that does not fit this copy, copies them all again.
    void follow(const TabLengths& lengths, const TabLengthChanges& changes);

    // Breaks the rows for `room` along each row, with `spacing` between neighbours; only
    // what the changes since the last wrap reach is broken again.
    void wrap(int room, int spacing);
    bool wrappedFor(int room, int spacing) const;

    int rowCount() const { return static_cast<int>(rowStart_.size()); }
    int rowStart(int row) const { return rowStart_[std::size_t(row)]; }
    int rowEnd(int row) const;
    int rowOf(int tab) const;
    // The row's tabs and spacing, each tab cut to the room.
    int rowLength(int row) const { return rowLength_[std::size_t(row)]; }
    // A tab's length as the rows take it: cut to the room, never below 0.
    int fitted(int tab) const;

private:
    // Marks everything from `tab` on to be broken again, and how far the old breaks
    // after it move.
    void changedAt(int tab, int shift);

    std::vector<int> lengths_;
    std::vector<int> rowStart_{0};
    std::vector<int> rowLength_{0};
    int room_ = -1;
    int spacing_ = 0;
    // The first tab whose row may have changed since the last wrap; count() when none.
    int dirtyFrom_ = 0;
    // The last tab touched since the last wrap, and how far the tabs after it moved:
    // a break past it that matches an old break moved by `shift_` ends the wrap.
    int dirtyTo_ = 0;
    int shift_ = 0;
    bool clean_ = false;
};

} // namespace controls
