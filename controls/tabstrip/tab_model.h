#pragma once

#include "tabstrip/tab.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace controls {

// The ordered tabs, their keys and the selection. Indexes here are 0-based; the
// 1-based positions of the members are turned into them at the component's edge.
// Every operation that fails throws rt::RuntimeError and changes nothing.
class TabModel {
public:
    int count() const { return static_cast<int>(tabs_.size()); }
    const Tab& at(int index) const { return tabs_.at(static_cast<std::size_t>(index)); }
    std::optional<int> selected() const { return selected_; }
    // Changes whenever a tab is added or removed, so that a cache keyed by tab id
    // knows when to renew itself.
    std::uint64_t revision() const { return revision_; }

    std::optional<int> indexOfKey(const QString& key) const;
    std::optional<int> indexOfId(std::uint64_t id) const;

    // A text of decimal digits only names a 1-based position, even when a key reads
    // the same; any other text names a key, compared exactly.
    int indexOfName(const QString& name) const;
    // A 1-based position.
    int indexOfPosition(std::int64_t position) const;

    // Inserts before the tab at `before`, or after the last one. An empty key is no
    // key: it never clashes and no name finds it. Returns the new tab's index.
    int insert(Tab tab, std::optional<int> before);
    void remove(int index);
    void clear();
    void select(int index);

private:
    void requireIndex(int index) const;

    std::vector<Tab> tabs_;
    std::optional<int> selected_;
    std::uint64_t nextId_ = 1;
    std::uint64_t revision_ = 0;
};

// "no tabs", "1 tab", "6 tabs": for messages about positions.
QString tabCountText(int count);

} // namespace controls
