/*
 * Keeps a flat copy of tab lengths and breaks it into rows. Edits change the lengths at once but
 * merely widen a dirty range and add up an index shift; the row tables stay as they were until
 * wrap() uses that range to resume at an earlier row and rejoin the old breaks. After an edit,
 * wrap() must therefore run before the row queries are right again.
 */
#include "tabstrip/tab_rows.h"

#include <algorithm>
#include <limits>

namespace controls {

namespace {

// The largest int, so that std::min in changedAt() lets the first changed tab replace it.
constexpr int Clean = std::numeric_limits<int>::max();

} // namespace

TabRows::TabRows(std::vector<int> lengths) : lengths_(std::move(lengths)) {}

void TabRows::insert(int tab, int length) {
    lengths_.insert(lengths_.begin() + tab, length);
    dirtyTo_ = tab <= dirtyTo_ ? dirtyTo_ + 1 : tab;
    changedAt(tab, 1);
}

void TabRows::remove(int tab) {
    lengths_.erase(lengths_.begin() + tab);
    // The removed tab leaves nothing to mark, so the range ends just before it and a break at the
    // tab that took its index can already match an old one.
    dirtyTo_ = tab <= dirtyTo_ ? dirtyTo_ - 1 : tab - 1;
    changedAt(tab, -1);
}

void TabRows::setLength(int tab, int length) {
    if (lengths_[std::size_t(tab)] == length)
        return;
    lengths_[std::size_t(tab)] = length;
    dirtyTo_ = std::max(dirtyTo_, tab);
    changedAt(tab, 0);
}

void TabRows::changedAt(int tab, int shift) {
    dirtyFrom_ = std::min(dirtyFrom_, tab);
    shift_ += shift;
}

void TabRows::follow(const TabLengths& lengths, const TabLengthChanges& changes) {
    bool fits = !changes.all;
    for (const TabLengthChange& change : changes.steps) {
        if (!fits)
            break;
        // An insert may also go at count(), after the last tab; the other kinds need an existing
        // tab.
        const int limit = change.kind == TabLengthChange::Kind::Insert ? count() : count() - 1;
        if (change.tab < 0 || change.tab > limit) {
            fits = false;
            break;
        }
        switch (change.kind) {
        case TabLengthChange::Kind::Insert:
            insert(change.tab, change.length);
            break;
        case TabLengthChange::Kind::Remove:
            remove(change.tab);
            break;
        case TabLengthChange::Kind::Set:
            setLength(change.tab, change.length);
            break;
        }
    }
    if (fits && count() == lengths.count())
        return;
    // Steps already applied do no harm, since the whole array is replaced; clearing clean_ makes
    // the next wrap start at row 0 and ignore the old breaks.
    lengths_ = lengths.all();
    clean_ = false;
}

bool TabRows::wrappedFor(int room, int spacing) const {
    return clean_ && dirtyFrom_ == Clean && room_ == std::max(room, 0) && spacing_ == spacing;
}

int TabRows::fitted(int tab) const {
    return std::clamp(lengths_[std::size_t(tab)], 0, std::max(room_, 0));
}

int TabRows::rowEnd(int row) const {
    return row + 1 < rowCount() ? rowStart_[std::size_t(row) + 1] : count();
}

int TabRows::rowOf(int tab) const {
    const auto after = std::upper_bound(rowStart_.begin(), rowStart_.end(), tab);
    // With starts 0, 4, 9, tab 5 gives 2 - 1 = row 1. The floor of 0 serves wrap(), which asks for
    // tab -1 when no tabs are left.
    return std::max(static_cast<int>(after - rowStart_.begin()) - 1, 0);
}

void TabRows::wrap(int room, int spacing) {
    room = std::max(room, 0);
    const bool same = clean_ && room == room_ && spacing == spacing_;
    if (same && dirtyFrom_ == Clean)
        return;
    // Stored before the loop because fitted() cuts to room_, but after `same` has compared the old
    // values.
    room_ = room;
    spacing_ = spacing;
    const int count = this->count();
    // The rows before the one holding the tab before the first change keep their
    // breaks: a row ends where the next tab no longer fits, so it reads one tab past
    // its own.
    int restart = 0;
    if (same && dirtyFrom_ > 0)
        restart = rowOf(std::min(dirtyFrom_, count) - 1);
    std::vector<int> oldStart, oldLength;
    if (same) {
        oldStart.assign(rowStart_.begin() + restart + 1, rowStart_.end());
        oldLength.assign(rowLength_.begin() + restart + 1, rowLength_.end());
    }
    rowStart_.resize(std::size_t(restart) + 1);
    rowLength_.resize(std::size_t(restart));
    std::size_t old = 0;
    int used = 0;
    for (int i = rowStart_.back(); i < count; ++i) {
        const int length = fitted(i);
        // With room 100, spacing 5 and lengths 40, 40, 30, the third tab would reach 120, so the
        // row closes at 85.
        if (i != rowStart_.back() && used + spacing + length > room) {
            rowLength_.push_back(used);
            // Past every change, a break where an old one moved to means every row
            // from here on is as it was.
            if (i > dirtyTo_) {
                while (old < oldStart.size() && oldStart[old] + shift_ < i)
                    ++old;
                // Old starts 0, 4, 8 and a tab inserted at 1 that still fits: the break at 5
                // matches 4 + 1, and 5 and 9 are taken over.
                if (old < oldStart.size() && oldStart[old] + shift_ == i) {
                    for (std::size_t k = old; k < oldStart.size(); ++k) {
                        rowStart_.push_back(oldStart[k] + shift_);
                        rowLength_.push_back(oldLength[k]);
                    }
                    break;
                }
            }
            rowStart_.push_back(i);
            used = 0;
        }
        used += (i == rowStart_.back() ? 0 : spacing) + length;
    }
    // Closes the last row, even an empty one; after a takeover the sizes already agree.
    if (rowLength_.size() < rowStart_.size())
        rowLength_.push_back(used);
    dirtyFrom_ = Clean;
    dirtyTo_ = -1;
    shift_ = 0;
    clean_ = true;
}

} // namespace controls
