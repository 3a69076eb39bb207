#pragma once

#include <QString>
#include <QStringList>

namespace rt {

// A text as a message shows it whole: a control character (a NUL, a newline) would cut
// a line short or break it, so each is written as \xHH instead.
inline QString printable(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// A ProgID, a path or any other text of the user's in double quotes, for a message:
// joined as plain text, never run through a format.
inline QString quoted(const QString& text) {
    return QLatin1Char('"') + printable(text) + QLatin1Char('"');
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
