// A long monkey session: monkey_run [SEED] [ACTIONS] [--only i,j,...] [--tabs N] [--lines N]
// [--contract-only]
#include "tests/reliability/monkey_runner.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <numeric>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    bool ok = true;
    const std::uint64_t seed = args.size() > 1 ? args[1].toULongLong(&ok) : 1;
    bool countOk = true;
    const int count = args.size() > 2 ? args[2].toInt(&countOk) : 10000;
    if (!ok || !countOk || count < 0) {
        std::fprintf(stderr, "usage: monkey_run [SEED] [ACTIONS] [--only i,j,...] [--tabs N] "
                             "[--lines N] [--contract-only]\n");
        return 2;
    }
    const auto actions = reliability::generateActions(seed, count);
    std::vector<int> steps(actions.size());
    std::iota(steps.begin(), steps.end(), 0);
    const int only = int(args.indexOf(QStringLiteral("--only")));
    if (only > 0 && only + 1 < args.size()) {
        steps.clear();
        for (const QString& number : args[only + 1].split(QLatin1Char(','))) {
            const int step = number.toInt(&ok);
            if (!ok || step < 0 || step >= count) {
                std::fprintf(stderr, "monkey_run: no step %s\n", qPrintable(number));
                return 2;
            }
            steps.push_back(step);
        }
    }
    reliability::MonkeyOptions options = reliability::optionsForSeed(seed);
    const auto number = [&args](const char* flag) {
        const int at = int(args.indexOf(QLatin1String(flag)));
        return at > 0 && at + 1 < args.size() ? args[at + 1].toInt() : 0;
    };
    options.extraTabs = number("--tabs");
    options.extraLogLines = number("--lines");
    options.ownStripRules =
        reliability::ownStripRulesApply() && !args.contains(QStringLiteral("--contract-only"));
    const reliability::MonkeyResult result = reliability::runSteps(actions, steps, options);
    if (result.failures.empty()) {
        std::printf("%s\nevery invariant held\n",
                    qPrintable(reliability::summaryLine(seed, actions, steps, result)));
        return 0;
    }
    std::printf("%s\n",
                qPrintable(reliability::failureReport(seed, actions, steps, result, options)));
    return 1;
}
