#pragma once

#include "case_result.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace conformance {

// The text of a run, written as the cases end, to standard output or to files.
class TextReport {
public:
    // "-" is standard output. No target is standard output too, unless other reports
    // were asked for, as Qt Test writes only where -o says when it is given.
    bool open(const QStringList& targets, bool otherReports, QString* error);
    void line(const QString& text);
    void lines(const QStringList& texts, const QString& indent = QString());

private:
    std::vector<std::unique_ptr<QFile>> files_;
};

struct RunSummary {
    QString suite; // "conformance::TabStripContract"
    QString progId;
    std::vector<CaseResult> results;
    double seconds = 0;

    int notPassed() const;
};

// One case as it ended, in Qt Test's words where it has them: "PASS   : ...".
void reportCase(TextReport& report, const QString& suite, const CaseResult& result, bool verbose,
                bool silent);
// Every case with its outcome and message, then the totals.
void reportSummary(TextReport& report, const RunSummary& summary);
// The run as JUnit XML, as Qt Test's junitxml writes one process's run.
bool writeJUnit(const QString& path, const RunSummary& summary, QString* error);

} // namespace conformance
