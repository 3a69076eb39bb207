#pragma once

#include "tests/reliability/monkey_action.h"

#include <cstdint>
#include <vector>

namespace reliability {

// A deterministic list of steps for a seed; independent of what the window does.
std::vector<MonkeyAction> generateActions(std::uint64_t seed, int count);

} // namespace reliability
