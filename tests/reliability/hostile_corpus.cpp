/*
 * Holds the fixed lists of awkward texts and numbers that steps take their answers and captions
 * from, and makes such texts printable for reports. Each list is built on the first call and then
 * shared by reference, so an index means the same entry for the whole run. Length and order
 * matter: the generator picks entries by index, so adding or moving one changes what an existing
 * seed yields.
 */
#include "tests/reliability/hostile_corpus.h"

namespace reliability {

const std::vector<QString>& hostileAnswers() {
    static const std::vector<QString> answers = [] {
        std::vector<QString> list = {
            QString(),
            QStringLiteral(" "),
            QStringLiteral("   "),
            QStringLiteral("\t"),
            QStringLiteral("0"),
            QStringLiteral("-1"),
            QStringLiteral("1"),
            QStringLiteral("2"),
            QStringLiteral("7"),
            QStringLiteral("+1"),
            QStringLiteral("2.5"),
            QStringLiteral("1e3"),
            QStringLiteral("99999999999999999999"),
            QStringLiteral("EDITOR"),
            QStringLiteral("editor"),
            QStringLiteral("EDITOR "),
            QStringLiteral("FORMAT"),
            QStringLiteral("Test50"),
            QString::fromUtf8("\u05E2\u05D1\u05E8\u05D9\u05EA \u0639\u0631\u0628\u064A"),
            QString::fromUtf8("\U0001F600\U0001F4A5 tab"),
            QStringLiteral("<b>bold</b>"),
            QStringLiteral("%s%n%x"),
            QString(100000, QLatin1Char('x')),
            // Numbers a parser might take more kindly than the rule that digits alone
            // name a position.
            QStringLiteral(" 1"),
            QStringLiteral("1 "),
            QStringLiteral("01"),
            QStringLiteral("2147483648"),
            QStringLiteral("-0"),
            QStringLiteral("1e0"),
        };
        // The result has 7 characters, the third a NUL: code that stops at a NUL sees just "ED",
        // code that goes by the length sees them all.
        QString withNul = QStringLiteral("ED");
        withNul.append(QChar(0));
        withNul.append(QStringLiteral("ITOR"));
        list.push_back(withNul);
        return list;
    }();
    return answers;
}

// Steps carry indexes into this list, not the texts, and describe() looks them up again.
const std::vector<QString>& hostileTabTexts() {
    static const std::vector<QString> texts = [] {
        QString withNul = QStringLiteral("Tab");
        withNul.append(QChar(0));
        withNul.append(QStringLiteral("NUL"));
        return std::vector<QString>{
            QStringLiteral("%1"),
            QStringLiteral("%1 %2 %L1"),
            QString(QChar(0xD800)),                    // a high surrogate alone
            QStringLiteral("lo") + QChar(0xDC00),      // a low surrogate alone
            QString::fromUtf8("\u200Fmark\u200E"),     // right-to-left and left-to-right marks
            QString::fromUtf8("\u202Eoverride\u202C"), // a right-to-left override
            QStringLiteral("<b>bold</b><img src=\"x\">"),
            QStringLiteral("&amp;&Tab"),
            withNul,
            QString(),
            QStringLiteral("EDITOR"),
            QStringLiteral("2"),
            QString(100000, QLatin1Char('w')),
        };
    }();
    return texts;
}

const std::vector<int>& messageAnswers() {
    // 1, 2, 6 and 7 have a button in buttonFor(); 0, -1 and 99 have none, so a real box is closed
    // instead.
    static const std::vector<int> answers = {1, 2, 6, 7, 0, -1, 99};
    return answers;
}

QString shownAnswer(const QString& answer) {
    // Gives the length and the first character, which suits a run of one letter: 100000 x 'x'. A
    // text of exactly 40 characters is still printed whole.
    if (answer.size() > 40)
        return QStringLiteral("<%1 x '%2'>").arg(answer.size()).arg(answer.at(0));
    QString shown;
    for (QChar c : answer) {
        // Control characters become two hex digits, so a tab shows as \x09 and a NUL as \x00.
        if (c.unicode() < 0x20)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace reliability
