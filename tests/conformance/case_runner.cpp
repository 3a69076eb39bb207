/*
 * Starts this same program as a child process and turns what the child leaves behind into a
 * result. listCases() should come first, as it alone checks the scratch folder that run() relies
 * on; it makes one helper run to check creation and one to print the case names, then applies the
 * selectors. run() takes one case: it waits for the child, kills it at the time limit, and weighs
 * the exit status, the journal and the XML log to choose the outcome. error_ carries the reason
 * when a listing fails.
 */
#include "case_runner.h"

#include "call_journal.h"
#include "case_log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <cstring>

namespace conformance {

namespace {

// How much of a case's standard error a report carries: a sanitizer's finding and
// the top of its stack.
constexpr int StderrLines = 30;
// How many of the last contract calls a report shows.
constexpr int JournalLines = 12;

// On Linux signal 11 gives "signal 11 (SIGSEGV, Segmentation fault)". A number without an
// abbreviation leaves only "signal N".
QString signalText(int signal) {
    const char* abbreviation = sigabbrev_np(signal);
    const char* description = strsignal(signal);
    QString text = QStringLiteral("signal ") + QString::number(signal);
    if (abbreviation)
        text +=
            QStringLiteral(" (SIG") + QString::fromLatin1(abbreviation) +
            (description ? QStringLiteral(", ") + QString::fromLocal8Bit(description) : QString()) +
            QLatin1Char(')');
    return text;
}

// Keeps lines from the top, not the end: of 35 lines with a count of 30, the first 30 stay and
// "... (5 more lines)" follows. Empty lines are dropped before the count.
QStringList lastLines(const QString& text, int count) {
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) {
        // Said by every process under a bare test environment; it names no fault.
        return line.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
    });
    if (lines.size() > count)
        lines = lines.mid(0, count)
                << QStringLiteral("... (%1 more lines)").arg(lines.size() - count);
    return lines;
}

// The step that the case was in when its process stopped, or the one that raised what
// escaped: the member being called.
QString culprit(const QStringList& journal) {
    // Steps can nest, so the search runs from the newest back and finds the innermost one still
    // open. The terminate and escaped entries tell how the process died, not what was being
    // called, so they are passed over.
    for (qsizetype i = journal.size() - 1; i >= 0; --i)
        if (journal[i].endsWith(QLatin1String("<- unfinished")) &&
            !journal[i].startsWith(QLatin1String("terminate: ")) &&
            !journal[i].startsWith(QLatin1String("escaped: ")))
            return journal[i].chopped(int(std::strlen("   <- unfinished")));
    // With no such step left open, the newest line of the form "X raised Y" names the member, and
    // only X is returned.
    for (qsizetype i = journal.size() - 1; i >= 0; --i)
        if (journal[i].contains(QLatin1String(" raised ")))
            return journal[i].section(QStringLiteral(" raised "), 0, 0);
    return {};
}

// What the case's own process said it died of: "escaped: ..." or "terminate: ...".
QString lastWords(const QStringList& journal) {
    // The numbers 9 and 20 are the lengths of the two prefixes, so only the text after them is
    // returned. The unfinished mark is removed first, since an entry written as the process dies
    // may still be open.
    for (qsizetype i = journal.size() - 1; i >= 0; --i) {
        QString line = journal[i];
        line.remove(QStringLiteral("   <- unfinished"));
        if (line.startsWith(QLatin1String("escaped: ")))
            return line.mid(9);
        if (line.startsWith(QLatin1String("terminate: escaped: ")))
            return line.mid(20);
    }
    return {};
}

// A sanitizer's own first line, which names what it caught ("SEGV on unknown address"),
// so that a crash it turns into an exit code still says what happened.
QString sanitizerFinding(const QString& errors) {
    // From "==12==ERROR: AddressSanitizer: SEGV on unknown address" the part after "ERROR: " is
    // kept, without the process number. A "runtime error" line is kept whole, because the source
    // position stands before those words.
    for (const QString& line : errors.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QLatin1String("Sanitizer: "));
        if (at >= 0 && line.contains(QLatin1String("ERROR: ")))
            return line.mid(line.indexOf(QLatin1String("ERROR: ")) + 7).trimmed();
        if (line.contains(QLatin1String(": runtime error: ")))
            return line.trimmed();
    }
    return {};
}

QString whileCalling(const QString& step) {
    return step.isEmpty() ? QString() : QStringLiteral(", while calling ") + step;
}

} // namespace

// Only a reference is kept, so the options must outlive the runner.
CaseRunner::CaseRunner(const SuiteOptions& options) : options_(options) {}

QStringList CaseRunner::childArguments(const QStringList& own) const {
    QStringList arguments = {QStringLiteral("--progid=") + options_.progId,
                             QStringLiteral("--role=") + options_.role};
    if (!options_.stripFontFamily.isEmpty())
        arguments << QStringLiteral("--font=%1,%2")
                         .arg(options_.stripFontFamily)
                         .arg(options_.stripFontPoints);
    arguments << own << options_.qtTestOptions;
    return arguments;
}

std::optional<QString> CaseRunner::runHelper(const QStringList& mode, const QString& what) {
    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(), childArguments(mode));
    const bool ended = helper.waitForFinished(options_.caseTimeoutSeconds * 1000);
    if (!ended)
        helper.kill();
    // After a kill this wait lets the process end before its streams are read. If it had already
    // ended, the call returns at once.
    helper.waitForFinished();
    const QStringList said =
        lastLines(QString::fromLocal8Bit(helper.readAllStandardError()), StderrLines);
    if (ended && helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0)
        return QString::fromLocal8Bit(helper.readAllStandardOutput());
    // When a helper exits by itself with an error code and has written to standard error, error_
    // holds just those lines. In the other cases a sentence comes first and any such lines follow
    // it.
    if (!ended)
        error_ = what + QStringLiteral(" took more than %1 s").arg(options_.caseTimeoutSeconds);
    else if (helper.exitStatus() != QProcess::NormalExit)
        error_ = what + QStringLiteral(" ended with ") + signalText(helper.exitCode());
    else if (said.isEmpty())
        error_ =
            what + QStringLiteral(" failed with exit code ") + QString::number(helper.exitCode());
    else
        error_.clear();
    if (!said.isEmpty())
        error_ +=
            (error_.isEmpty() ? QString() : QStringLiteral("\n")) + said.join(QLatin1Char('\n'));
    return std::nullopt;
}

std::optional<std::vector<SuiteCase>> CaseRunner::listCases() {
    if (!scratch_.isValid()) {
        error_ = QStringLiteral("Cannot make a scratch folder: ") + scratch_.errorString();
        return std::nullopt;
    }
    if (!runHelper({QStringLiteral("--check-creation")},
                   QStringLiteral("Creating \"") + options_.progId + QLatin1Char('"')))
        return std::nullopt;
    const std::optional<QString> listing =
        runHelper({QStringLiteral("--list-cases"), QStringLiteral("-datatags")},
                  QStringLiteral("Listing the cases"));
    if (!listing)
        return std::nullopt;
    // "conformance::TabStripContract clickEvents right click": class, function, tag.
    std::vector<SuiteCase> cases;
    const QStringList lines = listing->split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Only the first two spaces split a line, so a tag keeps its own: "clickEvents right
        // click" gives the function "clickEvents" and the tag "right click". Lines without the
        // class prefix are not cases and are skipped.
        const qsizetype afterClass = line.indexOf(QLatin1Char(' '));
        if (afterClass < 0 || !line.startsWith(QLatin1String("conformance::")))
            continue;
        const QString rest = line.mid(afterClass + 1);
        const qsizetype afterFunction = rest.indexOf(QLatin1Char(' '));
        SuiteCase which;
        which.function = afterFunction < 0 ? rest : rest.left(afterFunction);
        which.hasTag = afterFunction >= 0;
        which.tag = which.hasTag ? rest.mid(afterFunction + 1) : QString();
        cases.push_back(which);
    }
    if (options_.selectors.isEmpty())
        return cases;
    std::vector<SuiteCase> chosen;
    // The result follows the order of the selectors. "clickEvents" takes all rows of that
    // function, "clickEvents:right click" just the one, and a case that two selectors match is
    // listed twice. A selector that matches nothing fails the whole listing.
    for (const QString& selector : options_.selectors) {
        const qsizetype before = qsizetype(chosen.size());
        for (const SuiteCase& which : cases)
            if (which.function == selector || which.selector() == selector)
                chosen.push_back(which);
        if (qsizetype(chosen.size()) == before) {
            error_ = QStringLiteral("No case is called \"") + selector +
                     QStringLiteral("\"; -functions and -datatags list them");
            return std::nullopt;
        }
    }
    return chosen;
}

CaseResult CaseRunner::run(const SuiteCase& which) {
    CaseResult result;
    result.which = which;
    // The counter gives each run new file names, so a case run again cannot pick up the log or
    // journal of an earlier run.
    const QString stem = scratch_.filePath(QStringLiteral("case-") + QString::number(++runs_));
    const QString logPath = stem + QStringLiteral(".xml");
    const QString journalPath = stem + QStringLiteral(".journal");
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                childArguments({QStringLiteral("--run-case=") + which.selector(),
                                QStringLiteral("--journal=") + journalPath, QStringLiteral("-o"),
                                logPath + QStringLiteral(",xml"), QStringLiteral("-o"),
                                QStringLiteral("-,txt")}));
    const bool ended = child.waitForFinished(options_.caseTimeoutSeconds * 1000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    result.seconds = double(clock.elapsed()) / 1000.0;
    result.output = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    const QStringList journal = journal::read(journalPath);
    const CaseLog log = readCaseLog(logPath, which.function);
    const QString step = culprit(journal);
    const QString escaped = lastWords(journal);

    // The order of these tests matters. A process that did not start also counts as not ended, and
    // one killed at the limit also shows a crash exit, so each is caught before the wider test. An
    // escaped exception is looked for before the log is judged, so that it is reported as such
    // whatever the log says.
    if (child.error() == QProcess::FailedToStart) {
        result.outcome = Outcome::Crashed;
        result.message = QStringLiteral("the case's process did not start: ") + child.errorString();
    } else if (!ended) {
        result.outcome = Outcome::TimedOut;
        result.message = QStringLiteral("no end after %1 s, the process was killed")
                             .arg(options_.caseTimeoutSeconds) +
                         whileCalling(step);
    } else if (child.exitStatus() == QProcess::CrashExit) {
        result.outcome = Outcome::Crashed;
        // After a crash exit on Unix, Qt's exitCode() is the number of the signal.
        result.message = signalText(child.exitCode()) +
                         (escaped.isEmpty() ? QString() : QStringLiteral(", for ") + escaped) +
                         whileCalling(step);
    } else if (!escaped.isEmpty()) {
        result.outcome = Outcome::Failed;
        result.escaped = true;
        result.message = QStringLiteral("an exception left the case: ") + escaped +
                         (step.isEmpty() ? QString() : QStringLiteral(", raised by ") + step);
    } else if (log.finished && log.failed) {
        result.outcome = Outcome::Failed;
        result.message = log.message.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (!log.location.isEmpty())
            result.failure << QStringLiteral("Loc: [") + log.location + QLatin1Char(']');
    } else if (!log.finished) {
        // The process left on its own, but the log has no Duration for the function. A sanitizer
        // that exits with a code instead of a signal ends up here, so its finding is added from
        // standard error.
        result.outcome = Outcome::Crashed;
        const QString finding = sanitizerFinding(errors);
        result.message =
            QStringLiteral("the process ended with exit code ") +
            QString::number(child.exitCode()) + QStringLiteral(" before the case finished") +
            (finding.isEmpty() ? QString() : QStringLiteral(", ") + finding) + whileCalling(step);
    } else if (child.exitCode() != 0) {
        result.outcome = Outcome::Failed;
        const QString finding = sanitizerFinding(errors);
        result.message = QStringLiteral("the case passed, but its process ended with exit code ") +
                         QString::number(child.exitCode()) +
                         (finding.isEmpty() ? QString() : QStringLiteral(", ") + finding);
    } else {
        result.outcome = log.skipped ? Outcome::Skipped : Outcome::Passed;
        result.message = log.skipped ? log.message : QString();
    }
    if (!result.passed()) {
        if (log.failed && log.message.contains(QLatin1Char('\n')))
            result.failure = log.message.split(QLatin1Char('\n')).mid(1) + result.failure;
        // With 40 steps the list starts at index 28 and shows 12; with 5 the max() holds the start
        // at 0 instead of -7.
        for (const QString& line :
             journal.mid(std::max<qsizetype>(0, journal.size() - JournalLines)))
            result.calls << QStringLiteral("  ") + line;
        for (const QString& line : lastLines(errors, StderrLines))
            result.errors << QStringLiteral("  ") + line;
    }
    if (options_.verbose && !errors.isEmpty())
        result.output += errors;
    return result;
}

} // namespace conformance
