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
        };
        QString withNul = QStringLiteral("ED");
        withNul.append(QChar(0));
        withNul.append(QStringLiteral("ITOR"));
        list.push_back(withNul);
        return list;
    }();
    return answers;
}

const std::vector<int>& messageAnswers() {
    static const std::vector<int> answers = {1, 2, 6, 7, 0, -1, 99};
    return answers;
}

QString shownAnswer(const QString& answer) {
    if (answer.size() > 40)
        return QStringLiteral("<%1 x '%2'>").arg(answer.size()).arg(answer.at(0));
    QString shown;
    for (QChar c : answer) {
        if (c.unicode() < 0x20)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace reliability
