/*
 * Turns case results into a text report and a JUnit XML file. reportCase writes one case as it
 * ends, while reportSummary and writeJUnit work from the RunSummary of the whole run. The text
 * goes through TextReport, whose open() must come first, since line() sends each line to the
 * targets that open() collected and writes nothing when there are none. Qt Test's captured output
 * is filtered for the text report but goes into the XML whole.
 */
#include "run_report.h"

#include <QDateTime>
#include <QSaveFile>
#include <QSysInfo>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>

namespace conformance {

namespace {

// Qt Test's own label for each outcome, so that a run reads as Qt Test output.
QString label(Outcome outcome) {
    switch (outcome) {
    case Outcome::Passed:
        return QStringLiteral("PASS   : ");
    case Outcome::Skipped:
        return QStringLiteral("SKIP   : ");
    case Outcome::Failed:
        return QStringLiteral("FAIL!  : ");
    case Outcome::Crashed:
        return QStringLiteral("CRASH  : ");
    case Outcome::TimedOut:
        return QStringLiteral("TIMEOUT: ");
    }
    return {};
}

// The lines of a case's own output that belong to the case: not the banner, the
// totals or the set-up functions that every process runs.
QStringList ownLines(const QString& output) {
    // Only passing set-up and clean-up lines are dropped: "PASS   : X::initTestCase()" goes, while
    // a "FAIL!  : " line for the same function stays, since it explains why the case failed.
    QStringList kept;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("*********")) ||
            line.startsWith(QLatin1String("Config: ")) ||
            line.startsWith(QLatin1String("Totals: ")) ||
            (line.startsWith(QLatin1String("PASS   : ")) &&
             (line.endsWith(QLatin1String("::initTestCase()")) ||
              line.endsWith(QLatin1String("::cleanupTestCase()")))))
            continue;
        kept << line;
    }
    return kept;
}

QString caseLine(const CaseResult& result) {
    // The outcome word is padded to 10 columns so that the case names line up in the summary; a
    // longer word would be kept whole and shift its line.
    return outcomeWord(result.outcome).leftJustified(10) + QLatin1Char(' ') + result.which.name() +
           (result.message.isEmpty() ? QString() : QStringLiteral(": ") + result.message);
}

} // namespace

// Collects the targets in files_, where a null entry stands for standard output. It stops at the
// first file that cannot be opened and sets *error; the files opened before it have already been
// truncated by then.
bool TextReport::open(const QStringList& targets, bool otherReports, QString* error) {
    for (const QString& target : targets) {
        if (target == QLatin1String("-")) {
            files_.push_back(nullptr);
            continue;
        }
        auto file = std::make_unique<QFile>(target);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            *error = QStringLiteral("Cannot write \"") + target + QStringLiteral("\": ") +
                     file->errorString();
            return false;
        }
        files_.push_back(std::move(file));
    }
    // With no target the text goes to standard output, but not when another report was asked for,
    // so that files_ may rightly stay empty.
    if (files_.empty() && !otherReports)
        files_.push_back(nullptr);
    return true;
}

// Each line is flushed at once, so that the report can be followed during a long run and keeps the
// finished cases if the runner itself stops early.
void TextReport::line(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    for (const auto& file : files_) {
        if (file) {
            file->write(bytes);
            file->flush();
        } else {
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
            std::fflush(stdout);
        }
    }
}

void TextReport::lines(const QStringList& texts, const QString& indent) {
    for (const QString& text : texts)
        line(indent + text);
}

// CaseResult::passed() alone decides what counts, so this number and the system-out condition in
// writeJUnit follow the same rule.
int RunSummary::notPassed() const {
    int count = 0;
    for (const CaseResult& result : results)
        count += result.passed() ? 0 : 1;
    return count;
}

// Passed and skipped cases take one line at most and return early; what remains is a failure, a
// crash or a timeout, which is shown with its output and details. silent hides only passed cases.
void reportCase(TextReport& report, const QString& suite, const CaseResult& result, bool verbose,
                bool silent) {
    // Verbose mode prints the case's own output here, with Qt Test's label line in it. The
    // branches below therefore leave out their own line for a passed or skipped case, and a
    // failure does not print its output twice.
    if (verbose)
        report.lines(ownLines(result.output));
    const QString name = suite + QStringLiteral("::") + result.which.name();
    if (result.outcome == Outcome::Passed) {
        if (!silent && !verbose)
            report.line(label(result.outcome) + name);
        return;
    }
    if (result.outcome == Outcome::Skipped) {
        if (!verbose)
            report.line(label(result.outcome) + name + QLatin1Char(' ') + result.message);
        return;
    }
    // A failure in Qt Test's own words, with the values it compared; the runner's line
    // where Qt Test had none, or could not say what was thrown.
    QStringList own = ownLines(result.output);
    if (result.escaped) {
        // Qt Test can only say that something was caught, and where it caught it.
        own.removeIf([](const QString& line) {
            return line.startsWith(QLatin1String("FAIL!  : ")) ||
                   line.startsWith(QLatin1String("   Loc: "));
        });
    }
    // This must follow the removal above, which takes away the lines it looks for. Only a Failed
    // case can count as told by Qt Test: a case that printed "FAIL!  : " and then crashed still
    // needs the runner's "CRASH  : " line.
    const bool qtSaidIt = result.outcome == Outcome::Failed && !result.escaped &&
                          std::any_of(own.begin(), own.end(), [](const QString& line) {
                              return line.startsWith(QLatin1String("FAIL!  : "));
                          });
    if (!verbose)
        report.lines(own);
    if (!qtSaidIt)
        report.line(label(result.outcome) + name + QLatin1Char(' ') + result.message);
    // The failure text is cleared in a copy when Qt Test's own line has already given it, so that
    // details() does not repeat it; the caller's result keeps it for the summary and the XML.
    CaseResult rest = result;
    if (qtSaidIt)
        rest.failure.clear();
    report.lines(rest.details(), QStringLiteral("   "));
}

void reportSummary(TextReport& report, const RunSummary& summary) {
    // Indexed by the value of Outcome, so its five outcomes must keep the values 0 to 4; another
    // one needs a larger array as well as a place in the totals line.
    int counts[5] = {};
    for (const CaseResult& result : summary.results)
        ++counts[int(result.outcome)];
    report.line(QString());
    const std::size_t cases = summary.results.size();
    // The suite and the ProgID go in through one arg() call, which replaces both in a single pass,
    // so that a "%4" inside the first would not be taken for a place marker.
    report.line(QStringLiteral("Summary of %1 %2 of %3 against \"%4\":")
                    .arg(cases)
                    .arg(QLatin1String(cases == 1 ? "case" : "cases"))
                    .arg(summary.suite, summary.progId));
    for (const CaseResult& result : summary.results)
        report.line(QStringLiteral("  ") + caseLine(result));
    report.line(QStringLiteral("Totals: %1 passed, %2 failed, %3 crashed, %4 timed out, %5 "
                               "skipped, %6 s")
                    .arg(counts[int(Outcome::Passed)])
                    .arg(counts[int(Outcome::Failed)])
                    .arg(counts[int(Outcome::Crashed)])
                    .arg(counts[int(Outcome::TimedOut)])
                    .arg(counts[int(Outcome::Skipped)])
                    .arg(summary.seconds, 0, 'f', 1));
}

// QSaveFile writes to a temporary file and puts it in place only on commit(), so an earlier report
// at this path survives a run that fails to write.
bool writeJUnit(const QString& path, const RunSummary& summary, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error =
            QStringLiteral("Cannot write \"") + path + QStringLiteral("\": ") + file.errorString();
        return false;
    }
    // The totals are counted ahead of the writing because they are attributes of the opening
    // testsuite element, which is written before its test cases. Crashes and timeouts count
    // together as errors, apart from failed checks.
    int failures = 0, errors = 0, skipped = 0;
    for (const CaseResult& result : summary.results) {
        failures += result.outcome == Outcome::Failed ? 1 : 0;
        errors += result.outcome == Outcome::Crashed || result.outcome == Outcome::TimedOut;
        skipped += result.outcome == Outcome::Skipped ? 1 : 0;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Attributes can be added only until the element gets its first child, so all of the suite's
    // attributes come before "properties".
    xml.writeStartElement(QStringLiteral("testsuite"));
    xml.writeAttribute(QStringLiteral("name"), summary.suite);
    xml.writeAttribute(QStringLiteral("timestamp"),
                       QDateTime::currentDateTime().toString(Qt::ISODate));
    xml.writeAttribute(QStringLiteral("hostname"), QSysInfo::machineHostName());
    xml.writeAttribute(QStringLiteral("tests"), QString::number(summary.results.size()));
    xml.writeAttribute(QStringLiteral("failures"), QString::number(failures));
    xml.writeAttribute(QStringLiteral("errors"), QString::number(errors));
    xml.writeAttribute(QStringLiteral("skipped"), QString::number(skipped));
    xml.writeAttribute(QStringLiteral("time"), QString::number(summary.seconds, 'f', 3));
    xml.writeStartElement(QStringLiteral("properties"));
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("progId"));
    xml.writeAttribute(QStringLiteral("value"), summary.progId);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("QtVersion"));
    xml.writeAttribute(QStringLiteral("value"), QString::fromLatin1(qVersion()));
    xml.writeEndElement();
    xml.writeEndElement();
    for (const CaseResult& result : summary.results) {
        xml.writeStartElement(QStringLiteral("testcase"));
        xml.writeAttribute(QStringLiteral("name"), result.which.name());
        xml.writeAttribute(QStringLiteral("classname"), summary.suite);
        xml.writeAttribute(QStringLiteral("time"), QString::number(result.seconds, 'f', 3));
        // Writes the child element that marks a case as not passed: the message as an attribute,
        // the details as its text. An empty type leaves the attribute out, as for a skipped case.
        const auto element = [&](const QString& name, const QString& type) {
            xml.writeStartElement(name);
            if (!type.isEmpty())
                xml.writeAttribute(QStringLiteral("type"), type);
            xml.writeAttribute(QStringLiteral("message"), result.message);
            if (const QStringList details = result.details(); !details.isEmpty())
                xml.writeCharacters(details.join(QLatin1Char('\n')));
            xml.writeEndElement();
        };
        // A passed case gets no child element, which is how JUnit readers know it passed. Crash
        // and timeout share the element "error" and differ by type, in step with the errors total
        // above.
        switch (result.outcome) {
        case Outcome::Passed:
            break;
        case Outcome::Skipped:
            element(QStringLiteral("skipped"), QString());
            break;
        case Outcome::Failed:
            element(QStringLiteral("failure"), QStringLiteral("fail"));
            break;
        case Outcome::Crashed:
            element(QStringLiteral("error"), QStringLiteral("crash"));
            break;
        case Outcome::TimedOut:
            element(QStringLiteral("error"), QStringLiteral("timeout"));
            break;
        }
        // The output goes in unfiltered, with the banner and totals that ownLines() would drop;
        // the writer escapes characters such as "<" and "&".
        if (!result.passed() && !result.output.isEmpty()) {
            xml.writeStartElement(QStringLiteral("system-out"));
            xml.writeCharacters(result.output);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Errors from the writes above surface here: commit() fails if one of them did, and the target
    // is then left as it was.
    if (!file.commit()) {
        *error =
            QStringLiteral("Cannot write \"") + path + QStringLiteral("\": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace conformance
