/*
 * Shortens a failing list of steps by leaving out one part at a time and keeping what still fails,
 * with finer parts when none can go. The list given must fail already, as it is not tested here.
 */
#include "tests/reliability/shrinker.h"

#include <algorithm>

namespace reliability {

std::vector<int> shrinkSteps(std::vector<int> steps,
                             const std::function<bool(const std::vector<int>&)>& fails) {
    std::size_t parts = 2;
    while (steps.size() >= 2) {
        // Rounded up: 10 steps in 4 parts give 3, 3, 3 and 1.
        const std::size_t chunk = (steps.size() + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < steps.size(); start += chunk) {
            const std::size_t end = std::min(steps.size(), start + chunk);
            // Try the complement first: dropping one part keeps most of the context.
            std::vector<int> complement(steps.begin(), steps.begin() + long(start));
            complement.insert(complement.end(), steps.begin() + long(end), steps.end());
            if (!complement.empty() && fails(complement)) {
                steps = std::move(complement);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (reduced)
            continue;
        // The parts were single steps by now, and none could be left out.
        if (parts >= steps.size())
            break;
        parts = std::min(steps.size(), parts * 2);
    }
    return steps;
}

} // namespace reliability
