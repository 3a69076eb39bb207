#pragma once

#include <functional>
#include <vector>

namespace reliability {

// Delta debugging over step numbers: the smallest subsequence (1-minimal) for which
// `fails` still holds. `fails` replays a candidate from a fresh start.
std::vector<int> shrinkSteps(std::vector<int> steps,
                             const std::function<bool(const std::vector<int>&)>& fails);

} // namespace reliability
