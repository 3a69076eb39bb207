#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace controls {

// One tab added or removed. Tabs change order in no other way, so these alone say
// where every tab of an older revision is now.
struct TabEdit {
    enum class Kind : std::uint8_t { Insert, Remove };
    Kind kind = Kind::Insert;
    int tab = 0; // the index it was inserted at, or removed from
};

// The latest inserts and removes, for those who keep something by index: they replay
// what happened since they last looked instead of finding every tab again. Each edit
// moves the revision on by one; a forgotten past makes the older revisions unknown.
class TabEditRecord {
public:
    std::uint64_t revision() const { return from_ + edits_.size(); }
    void record(TabEdit edit);
    // Every older revision turns unknown, as when all tabs go at once.
    void forget();
    // What took the tabs from `revision` to now; none once the record no longer reaches
    // back that far. Valid until the next edit.
    std::optional<std::span<const TabEdit>> since(std::uint64_t revision) const;

private:
    std::vector<TabEdit> edits_;
    std::uint64_t from_ = 0; // the revision before edits_[0]
};

// Where the tab at `index` lies after `edits`; none once they removed it.
std::optional<int> indexAfter(int index, std::span<const TabEdit> edits);

// A list kept by index, brought through `edits` in one pass: the entries of kept tabs
// move to their new places, added tabs get `T{}`, and each entry of a removed tab is
// handed to `dropped`. Costs one pass over the list plus the square of the edits.
template <typename T, typename Dropped>
std::vector<T> replayed(std::vector<T> list, std::span<const TabEdit> edits, Dropped dropped);

namespace detail {

// A stretch of the list after some edits: `count` entries from the old list starting
// at `from`, or `count` added ones when `from` is -1.
struct TabRun {
    int from;
    int count;
};
// The runs that `edits` make of a list of `count` entries; the old indexes they
// removed go to `removed`, in no particular order.
std::vector<TabRun> runsAfter(int count, std::span<const TabEdit> edits, std::vector<int>& removed);

} // namespace detail

template <typename T, typename Dropped>
std::vector<T> replayed(std::vector<T> list, std::span<const TabEdit> edits, Dropped dropped) {
    if (edits.empty())
        return list;
    std::vector<int> removed;
    const std::vector<detail::TabRun> runs =
        detail::runsAfter(static_cast<int>(list.size()), edits, removed);
    for (const int index : removed)
        dropped(std::move(list[std::size_t(index)]));
    std::size_t count = 0;
    for (const detail::TabRun& run : runs)
        count += std::size_t(run.count);
    std::vector<T> after;
    after.reserve(count);
    for (const detail::TabRun& run : runs) {
        if (run.from < 0) {
            after.resize(after.size() + std::size_t(run.count));
            continue;
        }
        const auto first = list.begin() + run.from;
        after.insert(after.end(), std::make_move_iterator(first),
                     std::make_move_iterator(first + run.count));
    }
    return after;
}

} // namespace controls
