/*
 * Runs a list of user actions through a MonkeySession, gathers the failures and turns them into a
 * text report. runSteps makes the MonkeyResult that summaryLine and failureReport read; both need
 * the same actions and steps that runSteps was given, since the result holds positions in steps,
 * not action numbers. For the first failures, failureReport replays parts of the run in new
 * sessions, shortens them with shrinkSteps and prints the command that runs them again.
 */
#include "tests/reliability/monkey_runner.h"

#include "components/tab_strip.h"
#include "runtime/component_registry.h"
#include "tests/reliability/shrinker.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace reliability {

namespace {

// Shrinking replays the run many times; past a few failures the report is long enough.
constexpr std::size_t ShrunkFailures = 3;

// Two failures count as one when their invariant matches, whatever their details. The first keeps
// its detail and step, and a later one only raises repeats: the same invariant failing at steps 4,
// 9 and 12 leaves one entry with step 4 and repeats 2.
void record(MonkeyResult& result, const MonkeyFailure& failure, int step) {
    for (FoundFailure& found : result.failures)
        if (found.failure.invariant == failure.invariant) {
            ++found.repeats;
            return;
        }
    result.failures.push_back({failure, step, 0});
}

// Replays the candidate and tells whether it fails the same way as `target`, going on
// past other failures: one at start-up must not hide it.
bool replayFails(const std::vector<MonkeyAction>& actions, const std::vector<int>& candidate,
                 const MonkeyOptions& options, const MonkeyFailure& target) {
    // checkStartUp must run although its failure is not compared with the target, because it also
    // adds the extra tabs and log lines that the options ask for.
    MonkeySession session(options);
    if (session.checkStartUp())
        session.resync();
    for (int step : candidate)
        if (const auto failure = session.step(actions.at(std::size_t(step)))) {
            if (failure->sameAs(target))
                return true;
            session.resync();
        }
    return false;
}

} // namespace

// Only the remainder of the seed by 4 counts: seed 7 gives 3 and the platform's generator, seed 5
// gives 1 and the real boxes, seeds 4 and 6 keep the defaults. The same seed thus gives the same
// options again.
MonkeyOptions optionsForSeed(std::uint64_t seed) {
    MonkeyOptions options;
    options.platformRandom = seed % 4 == 3;
    options.realBoxes = seed % 4 == 1;
    return options;
}

bool ownStripRulesApply() {
    if (!qEnvironmentVariableIsEmpty("TESTER_MONKEY_CONTRACT_ONLY"))
        return false;
    // Only the file name of the module is compared, not its folder. A ProgID without a
    // registration gives false.
    const auto registration = rt::ComponentRegistry::platform().moduleRegistration(
        QString::fromLatin1(components::TabStripProgId));
    return registration &&
           QFileInfo(registration->modulePath).fileName() == QLatin1String(OWN_STRIP_MODULE);
}

QString replayCommand(std::uint64_t seed, int count, const std::vector<int>& steps,
                      const MonkeyOptions& options) {
    QStringList numbers;
    for (int step : steps)
        numbers << QString::number(step);
    QString command =
        QStringLiteral("monkey_run %1 %2 --only %3")
            .arg(QString::number(seed), QString::number(count), numbers.join(QLatin1Char(',')));
    // Options at their defaults are left out. platformRandom and realBoxes are not written at all:
    // the seed in the command gives them through optionsForSeed.
    if (options.extraTabs > 0)
        command += QStringLiteral(" --tabs ") + QString::number(options.extraTabs);
    if (options.extraLogLines > 0)
        command += QStringLiteral(" --lines ") + QString::number(options.extraLogLines);
    if (!options.ownStripRules)
        command += QStringLiteral(" --contract-only");
    return command;
}

MonkeyResult runSteps(const std::vector<MonkeyAction>& actions, const std::vector<int>& steps,
                      const MonkeyOptions& options) {
    MonkeyResult result;
    MonkeySession session(options);
    if (const auto failure = session.checkStartUp()) {
        record(result, *failure, -1);
        session.resync();
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // at() throws for a number outside actions, where plain indexing would read past the end.
        const auto failure = session.step(actions.at(std::size_t(steps[i])));
        ++result.stepsRun;
        // The second condition lets the first step in even at 0 ms; after that a tie keeps the
        // earlier step.
        if (session.lastStepMs() > result.slowestMs || result.slowestStep < 0) {
            result.slowestMs = session.lastStepMs();
            result.slowestStep = int(i);
        }
        if (failure) {
            record(result, *failure, int(i));
            session.resync();
        }
    }
    result.logLines = session.logLineCount();
    return result;
}

QString summaryLine(std::uint64_t seed, const std::vector<MonkeyAction>& actions,
                    const std::vector<int>& steps, const MonkeyResult& result) {
    int failures = 0;
    // Each entry stands for its first failure and its repeats: two entries with 0 and 3 repeats
    // make 5 failures, 2 distinct.
    for (const FoundFailure& found : result.failures)
        failures += 1 + found.repeats;
    QString slowest = QStringLiteral("none");
    if (result.slowestStep >= 0) {
        // slowestStep is a position in steps: with steps 3,9 and position 1 the action shown is
        // #9.
        const int step = steps[std::size_t(result.slowestStep)];
        slowest = QStringLiteral("#") + QString::number(step) + QStringLiteral(" (") +
                  actions.at(std::size_t(step)).describe().section(QLatin1Char(';'), 0, 0) +
                  QStringLiteral(") ") + QString::number(result.slowestMs) +
                  QStringLiteral(" ms of processor time");
    }
    return QStringLiteral("monkey seed %1: %2 actions, %3 failures (%4 distinct), %5 log "
                          "lines, slowest step %6")
        .arg(QString::number(seed), QString::number(result.stepsRun), QString::number(failures),
             QString::number(result.failures.size()), QString::number(result.logLines), slowest);
}

QString failureReport(std::uint64_t seed, const std::vector<MonkeyAction>& actions,
                      const std::vector<int>& steps, const MonkeyResult& result,
                      const MonkeyOptions& options) {
    QStringList lines;
    lines << summaryLine(seed, actions, steps, result);
    for (std::size_t f = 0; f < result.failures.size(); ++f) {
        const FoundFailure& found = result.failures[f];
        const int failedAt = found.step >= 0 ? steps[std::size_t(found.step)] : -1;
        lines << QStringLiteral("failure %1: \"%2\" at step %3 (and %4 later): %5")
                     .arg(QString::number(f + 1), found.failure.invariant,
                          QString::number(failedAt), QString::number(found.repeats),
                          found.failure.detail);
        if (found.step < 0 || f >= ShrunkFailures)
            continue;
        // Only a replay that fails the same way reproduces it: a shorter list that fails
        // some other way is another fault.
        const auto fails = [&](const std::vector<int>& candidate) {
            return replayFails(actions, candidate, options, found.failure);
        };
        std::vector<int> prefix(steps.begin(), steps.begin() + found.step + 1);
        // Most faults need only the last few steps: try short tails before the whole prefix.
        // A tail that fails has been replayed already; replays are slow, so not again.
        bool reproduced = false;
        // A prefix of 50 steps is tried with tails of 1, 4 and 16. The whole prefix is left to the
        // check after the loop, which is also the only one for a prefix of one step.
        for (std::size_t tail = 1; tail < prefix.size(); tail *= 4) {
            const std::vector<int> candidate(prefix.end() - long(tail), prefix.end());
            if (fails(candidate)) {
                prefix = candidate;
                reproduced = true;
                break;
            }
        }
        if (!reproduced && !fails(prefix)) {
            lines << QStringLiteral("  (no replay fails the same way: it depends on the whole "
                                    "run before it)");
            continue;
        }
        const std::vector<int> shortest = shrinkSteps(prefix, fails);
        // One more than the highest action number in the whole run, not in the shortened list:
        // steps 3,9 give 10.
        const int count = steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end()) + 1;
        lines << QStringLiteral("  shortest reproducer (%1 steps; replay: %2):")
                     .arg(QString::number(shortest.size()),
                          replayCommand(seed, count, shortest, options));
        for (int step : shortest)
            lines << QStringLiteral("    #") + QString::number(step) + QLatin1Char(' ') +
                         actions.at(std::size_t(step)).describe();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace reliability
