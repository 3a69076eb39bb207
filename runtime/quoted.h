#pragma once

#include <QString>
#include <QStringList>

namespace rt {

// A ProgID, a path or any other text of the user's in double quotes, for a message:
// joined as plain text, never run through a format.
inline QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// "a", "b", "c": each text quoted, for a message that lists several.
inline QString joinedQuoted(const QStringList& texts) {
    QString joined;
    for (const QString& text : texts) {
        if (!joined.isEmpty())
            joined += QStringLiteral(", ");
        joined += quoted(text);
    }
    return joined;
}

} // namespace rt
