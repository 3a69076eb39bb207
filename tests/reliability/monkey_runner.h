#pragma once

#include "tests/reliability/monkey_action.h"
#include "tests/reliability/monkey_session.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace reliability {

struct MonkeyResult {
    int stepsRun = 0;
    int logLines = 0;
    std::optional<MonkeyFailure> failure;
    int failedStep = -1; // index into the steps given
};

// Replays the given steps (indexes into `actions`) on a fresh window, stopping at the
// first failure.
MonkeyResult runSteps(const std::vector<MonkeyAction>& actions, const std::vector<int>& steps);

// The report of a failed run: the seed, the failure and the shortest list of steps found
// that still fails the same way.
QString failureReport(std::uint64_t seed, const std::vector<MonkeyAction>& actions,
                      const std::vector<int>& steps, const MonkeyResult& result);

} // namespace reliability
