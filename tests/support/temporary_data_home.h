#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace testing {

// The user's and the system's data folders of one test alone, both empty at first:
// "data" and "system" inside a temporary folder. The environment points at them once
// the folder exists, so no registration of the developer's leaks into a test.
class TemporaryDataHome {
public:
    TemporaryDataHome() {
        if (!dir_.isValid())
            return;
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_.filePath("system")));
    }

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace testing
