#pragma once

#include "tests/reliability/monkey_action.h"
#include "tests/reliability/monkey_session.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace reliability {

struct FoundFailure {
    MonkeyFailure failure;
    int step = -1;   // index into the steps given; -1 at start-up
    int repeats = 0; // later steps that failed the same way
};

struct MonkeyResult {
    int stepsRun = 0;
    int logLines = 0;
    std::vector<FoundFailure> failures; // each distinct failure once, in order found
    int slowestStep = -1;               // index into the steps given
    qint64 slowestMs = 0;
};

// The options a seed's run starts with: the default generator in one run of four, the
// real boxes in another.
MonkeyOptions optionsForSeed(std::uint64_t seed);

// Whether a run judges by our strip's own rules: only when our strip's module serves
// the tester's ProgID, and the environment does not ask for the contract alone
// (TESTER_MONKEY_CONTRACT_ONLY set, as for a report on another strip).
bool ownStripRulesApply();

// The command that replays the steps with the options they ran with:
// "monkey_run 7 2500 --only 3,9 --contract-only"
QString replayCommand(std::uint64_t seed, int count, const std::vector<int>& steps,
                      const MonkeyOptions& options);

// Replays the given steps (indexes into `actions`) on a fresh window. A failure does
// not end the run: the model takes the window's state and the run goes on.
MonkeyResult runSteps(const std::vector<MonkeyAction>& actions, const std::vector<int>& steps,
                      const MonkeyOptions& options = {});

// "monkey seed 7: 2500 actions, 0 failures, slowest step #812 (Rebuild (mouse)) 41 ms"
QString summaryLine(std::uint64_t seed, const std::vector<MonkeyAction>& actions,
                    const std::vector<int>& steps, const MonkeyResult& result);

// The report of a failed run: each distinct failure with the shortest list of steps
// found that fails the same way.
QString failureReport(std::uint64_t seed, const std::vector<MonkeyAction>& actions,
                      const std::vector<int>& steps, const MonkeyResult& result,
                      const MonkeyOptions& options = {});

} // namespace reliability
