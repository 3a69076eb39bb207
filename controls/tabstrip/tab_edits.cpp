#include "tabstrip/tab_edits.h"

#include <algorithm>

namespace controls {

namespace {

// Enough for any burst of edits between two looks; past it the revisions before are
// unknown, and the record stays small.
constexpr std::size_t KeptEdits = 1024;

} // namespace

void TabEditRecord::record(TabEdit edit) {
    // Half the record goes at once, so that keeping it bounded costs O(1) an edit.
    if (edits_.size() >= 2 * KeptEdits) {
        edits_.erase(edits_.begin(), edits_.begin() + KeptEdits);
        from_ += KeptEdits;
    }
    edits_.push_back(edit);
}

void TabEditRecord::forget() {
    from_ = revision() + 1;
    edits_.clear();
}

std::optional<std::span<const TabEdit>> TabEditRecord::since(std::uint64_t revision) const {
    if (revision < from_ || revision > this->revision())
        return std::nullopt;
    return std::span<const TabEdit>(edits_).subspan(std::size_t(revision - from_));
}

std::optional<int> indexAfter(int index, std::span<const TabEdit> edits) {
    for (const TabEdit& edit : edits) {
        if (edit.kind == TabEdit::Kind::Insert) {
            if (edit.tab <= index)
                ++index;
        } else if (edit.tab == index) {
            return std::nullopt;
        } else if (edit.tab < index) {
            --index;
        }
    }
    return index;
}

namespace detail {

namespace {

// Splits the runs so that one starts at `index`, and returns that run's place; the end
// of the runs when `index` is the list's length.
std::size_t runStartingAt(std::vector<TabRun>& runs, int index) {
    int start = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (index == start)
            return i;
        const int inside = index - start;
        if (inside < runs[i].count) {
            TabRun tail = runs[i];
            tail.count -= inside;
            if (tail.from >= 0)
                tail.from += inside;
            runs[i].count = inside;
            runs.insert(runs.begin() + std::ptrdiff_t(i) + 1, tail);
            return i + 1;
        }
        start += runs[i].count;
    }
    return runs.size();
}

} // namespace

std::vector<TabRun> runsAfter(int count, std::span<const TabEdit> edits,
                              std::vector<int>& removed) {
    std::vector<TabRun> runs;
    if (count > 0)
        runs.push_back({0, count});
    for (const TabEdit& edit : edits) {
        const std::size_t at = runStartingAt(runs, edit.tab);
        if (edit.kind == TabEdit::Kind::Insert) {
            if (at > 0 && runs[at - 1].from < 0)
                ++runs[at - 1].count;
            else
                runs.insert(runs.begin() + std::ptrdiff_t(at), TabRun{-1, 1});
            continue;
        }
        // The run at the removed tab now starts one later; an emptied one goes.
        TabRun& run = runs[at];
        if (run.from >= 0)
            removed.push_back(run.from++);
        if (--run.count == 0)
            runs.erase(runs.begin() + std::ptrdiff_t(at));
    }
    return runs;
}

} // namespace detail

} // namespace controls
