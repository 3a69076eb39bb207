#pragma once

#include <cstdint>
#include <vector>

namespace controls {

// One change to the tabs' lengths, in the order made: a copy of the lengths kept
// elsewhere replays these rather than reading every length again.
struct TabLengthChange {
    enum class Kind { Insert, Remove, Set };
    Kind kind = Kind::Set;
    int tab = 0;
    int length = 0; // of an inserted or a measured tab
};

// The changes since a copy last followed them.
struct TabLengthChanges {
    // Too much changed to keep as steps, or nothing was kept: copy every length.
    bool all = true;
    std::vector<TabLengthChange> steps;
};

// The tabs' natural lengths along the strip, in order, with their running sums: a
// layout of one long row finds where any tab starts without walking the tabs before it.
class TabLengths {
public:
    virtual ~TabLengths() = default;
    virtual int count() const = 0;
    virtual int length(int tab) const = 0;
    // The sum of the lengths of the tabs before `tab`; of them all at count().
    virtual std::int64_t before(int tab) const = 0;
    // Every length, in order: for layouts that place every tab.
    virtual std::vector<int> all() const = 0;
};

} // namespace controls
