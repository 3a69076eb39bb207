#include "tests/reliability/monkey_runner.h"

#include "tests/reliability/shrinker.h"

#include <QStringList>

namespace reliability {

MonkeyResult runSteps(const std::vector<MonkeyAction>& actions, const std::vector<int>& steps) {
    MonkeyResult result;
    MonkeySession session;
    result.failure = session.checkStartUp();
    for (std::size_t i = 0; i < steps.size() && !result.failure; ++i) {
        result.failure = session.step(actions.at(std::size_t(steps[i])));
        ++result.stepsRun;
        if (result.failure)
            result.failedStep = int(i);
    }
    result.logLines = session.logLineCount();
    return result;
}

QString failureReport(std::uint64_t seed, const std::vector<MonkeyAction>& actions,
                      const std::vector<int>& steps, const MonkeyResult& result) {
    QStringList lines;
    lines << QStringLiteral("monkey seed %1: \"%2\" failed at step %3: %4")
                 .arg(seed)
                 .arg(result.failure->invariant)
                 .arg(result.failedStep >= 0 ? steps[std::size_t(result.failedStep)] : -1)
                 .arg(result.failure->detail);
    if (result.failedStep < 0)
        return lines.join(QLatin1Char('\n'));
    const QString invariant = result.failure->invariant;
    const auto fails = [&](const std::vector<int>& candidate) {
        const MonkeyResult replay = runSteps(actions, candidate);
        return replay.failure && replay.failure->invariant == invariant;
    };
    std::vector<int> prefix(steps.begin(), steps.begin() + result.failedStep + 1);
    // Most faults need only the last few steps: try short tails before the whole prefix.
    for (std::size_t tail = 1; tail < prefix.size(); tail *= 4) {
        const std::vector<int> candidate(prefix.end() - long(tail), prefix.end());
        if (fails(candidate)) {
            prefix = candidate;
            break;
        }
    }
    const std::vector<int> shortest = shrinkSteps(prefix, fails);
    QStringList numbers;
    for (int step : shortest)
        numbers << QString::number(step);
    lines << QStringLiteral("shortest reproducer (%1 steps; replay: monkey_run %2 %3 --only %4):")
                 .arg(shortest.size())
                 .arg(seed)
                 .arg(steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end()) + 1)
                 .arg(numbers.join(QLatin1Char(',')));
    for (int step : shortest)
        lines << QStringLiteral("  #%1 %2").arg(step).arg(actions.at(std::size_t(step)).describe());
    const MonkeyResult last = runSteps(actions, shortest);
    if (last.failure)
        lines << QStringLiteral("  -> %1: %2").arg(last.failure->invariant, last.failure->detail);
    return lines.join(QLatin1Char('\n'));
}

} // namespace reliability
