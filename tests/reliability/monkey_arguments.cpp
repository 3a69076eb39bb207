/*
 * Reads the command line into a struct, or returns the message to show at the first thing wrong.
 * Seed and count go by position, so both must come before the options. The count is read first
 * because the steps of --only are checked against it.
 */
#include "tests/reliability/monkey_arguments.h"

namespace reliability {

std::variant<MonkeyArguments, QString> readMonkeyArguments(const QStringList& args) {
    MonkeyArguments read;
    bool ok = true;
    if (args.size() > 1)
        read.seed = args[1].toULongLong(&ok);
    bool countOk = true;
    if (args.size() > 2)
        read.count = args[2].toInt(&countOk);
    if (!ok || !countOk || read.count < 0)
        return QStringLiteral("usage: monkey_run [SEED] [ACTIONS] [--only i,j,...] [--tabs N] "
                              "[--lines N] [--contract-only]");
    const int only = int(args.indexOf(QStringLiteral("--only")));
    if (only > 0 && only + 1 < args.size()) {
        std::vector<int> steps;
        for (const QString& number : args[only + 1].split(QLatin1Char(','))) {
            // Steps count from 0: with 100 actions, 99 is the last accepted. An empty item, as in
            // "3,", is refused too.
            const int step = number.toInt(&ok);
            if (!ok || step < 0 || step >= read.count)
                return QStringLiteral("monkey_run: no step ") + number;
            steps.push_back(step);
        }
        read.only = std::move(steps);
    }
    const auto number = [&args](const char* flag) {
        const int at = int(args.indexOf(QLatin1String(flag)));
        // A flag that is absent or last gives 0.
        return at > 0 && at + 1 < args.size() ? args[at + 1].toInt() : 0;
    };
    read.extraTabs = number("--tabs");
    read.extraLogLines = number("--lines");
    read.contractOnly = args.contains(QStringLiteral("--contract-only"));
    return read;
}

} // namespace reliability
