#pragma once

#include <QString>

namespace rt {

// A ProgID, a path or any other text of the user's in double quotes, for a message:
// joined as plain text, never run through a format.
inline QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace rt
