// A long monkey session: monkey_run [SEED] [ACTIONS] [--only i,j,...] [--tabs N] [--lines N]
// [--contract-only]
#include "tests/reliability/action_generator.h"
#include "tests/reliability/monkey_arguments.h"
#include "tests/reliability/monkey_runner.h"

#include <QApplication>

#include <cstdio>
#include <numeric>

// Exits with 0 when the invariants held, 1 on a failure and 2 on bad arguments, so a script can
// tell a failed run from a mistyped one.
int main(int argc, char* argv[]) {
    // Qt chooses its platform plugin while QApplication is constructed, so the default must be set
    // before that; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto read = reliability::readMonkeyArguments(QApplication::arguments());
    if (const QString* wrong = std::get_if<QString>(&read)) {
        std::fprintf(stderr, "%s\n", qPrintable(*wrong));
        return 2;
    }
    const auto& args = std::get<reliability::MonkeyArguments>(read);
    // The full list is generated even for --only, because step i depends on the draws of the steps
    // before it.
    const auto actions = reliability::generateActions(args.seed, args.count);
    std::vector<int> steps(actions.size());
    std::iota(steps.begin(), steps.end(), 0);
    if (args.only)
        steps = *args.only;
    reliability::MonkeyOptions options = reliability::optionsForSeed(args.seed);
    // These come after optionsForSeed() because they overwrite fields of its result.
    options.extraTabs = args.extraTabs;
    options.extraLogLines = args.extraLogLines;
    options.ownStripRules = reliability::ownStripRulesApply() && !args.contractOnly;
    const reliability::MonkeyResult result = reliability::runSteps(actions, steps, options);
    if (result.failures.empty()) {
        std::printf("%s\nevery invariant held\n",
                    qPrintable(reliability::summaryLine(args.seed, actions, steps, result)));
        return 0;
    }
    std::printf("%s\n",
                qPrintable(reliability::failureReport(args.seed, actions, steps, result, options)));
    return 1;
}
