#pragma once

#include <QString>
#include <QStringList>

namespace conformance {

// One case of the suite: a test function, and one row of its data when it has any.
struct SuiteCase {
    QString function;
    QString tag;
    bool hasTag = false;

    // "clickEvents(right click)", as Qt Test names a case.
    QString name() const { return function + QLatin1Char('(') + tag + QLatin1Char(')'); }
    // "clickEvents:right click", as Qt Test's command line selects it.
    QString selector() const { return hasTag ? function + QLatin1Char(':') + tag : function; }
};

enum class Outcome { Passed, Skipped, Failed, Crashed, TimedOut };

// "passed", "failed", ...
QString outcomeWord(Outcome outcome);

// How one case ended, run in its own process.
struct CaseResult {
    SuiteCase which;
    Outcome outcome = Outcome::Passed;
    QString message;      // one line: the failure, the signal, the exception
    QStringList failure;  // the rest of Qt Test's failure text, and where it failed
    QStringList calls;    // the last contract calls, oldest first
    QStringList errors;   // the top of the process's standard error
    QString output;       // what the case's process printed
    bool escaped = false; // an exception left the case
    double seconds = 0;

    bool passed() const { return outcome == Outcome::Passed || outcome == Outcome::Skipped; }
    // Everything under the message, headed, for a report.
    QStringList details() const;
};

inline QStringList CaseResult::details() const {
    QStringList lines = failure;
    if (!calls.isEmpty())
        lines << QStringLiteral("The last contract calls, oldest first:") << calls;
    if (!errors.isEmpty())
        lines << QStringLiteral("The case's standard error:") << errors;
    return lines;
}

inline QString outcomeWord(Outcome outcome) {
    switch (outcome) {
    case Outcome::Passed:
        return QStringLiteral("passed");
    case Outcome::Skipped:
        return QStringLiteral("skipped");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::Crashed:
        return QStringLiteral("crashed");
    case Outcome::TimedOut:
        return QStringLiteral("timed out");
    }
    return {};
}

} // namespace conformance
