#pragma once

#include <QString>
#include <QStringList>

namespace conformance {

// What Qt Test's XML log of one case's process says about that case.
struct CaseLog {
    bool finished = false; // the test function came to its end
    bool failed = false;
    bool skipped = false;
    QString message;  // the first failure's or the skip's description
    QString location; // "file(line)" of the first failure
};

// Reads the log for the test function; a log cut off by a crash reads as unfinished.
CaseLog readCaseLog(const QString& path, const QString& function);

} // namespace conformance
