#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace reliability {

// What monkey_run is asked for:
//   monkey_run [SEED] [ACTIONS] [--only i,j,...] [--tabs N] [--lines N] [--contract-only]
struct MonkeyArguments {
    std::uint64_t seed = 1;
    int count = 10000;
    std::optional<std::vector<int>> only; // the steps to replay; none: all of them
    int extraTabs = 0;
    int extraLogLines = 0;
    bool contractOnly = false;
};

// Reads the program's arguments, its name first; what is wrong with them as the text to
// show the user.
std::variant<MonkeyArguments, QString> readMonkeyArguments(const QStringList& args);

} // namespace reliability
