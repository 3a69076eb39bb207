/*
 * Answers tab length queries from a copied list, with the running sums worked out once in the
 * constructor so that a later lookup is a plain index.
 */
#pragma once

#include "controls/tabstrip/tab_lengths.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace testing {

// Lengths handed over as a plain list, summed once.
class ListedLengths final : public controls::TabLengths {
public:
    explicit ListedLengths(const std::vector<int>& lengths) : lengths_(lengths) {
        // One entry more than there are tabs: lengths 30, -5, 20 are stored as 30, 0, 20 and give
        // sums 0, 30, 30, 50, so before(count()) is the total.
        before_.reserve(lengths_.size() + 1);
        std::int64_t sum = 0;
        for (int& length : lengths_) {
            length = std::max(length, 0);
            before_.push_back(sum);
            sum += length;
        }
        before_.push_back(sum);
    }
    int count() const override { return static_cast<int>(lengths_.size()); }
    int length(int tab) const override { return lengths_[std::size_t(tab)]; }
    std::int64_t before(int tab) const override { return before_[std::size_t(tab)]; }
    std::vector<int> all() const override { return lengths_; }

private:
    std::vector<int> lengths_;
    std::vector<std::int64_t> before_;
};

// Tab lengths for a layout built without a strip.
inline std::shared_ptr<const controls::TabLengths> listedLengths(const std::vector<int>& lengths) {
    return std::make_shared<ListedLengths>(lengths);
}

} // namespace testing
