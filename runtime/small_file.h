#pragma once

#include <QByteArray>
#include <QString>

namespace rt {

// The contents of a small regular file, or why it could not be had. The file is opened
// without blocking (a FIFO would wait for a writer for ever), refused unless it is a
// regular file (a link to /dev/zero would never end), and read no further than a limit.
struct SmallFile {
    QByteArray bytes;
    QString fault; // the cause, in the system's words where it has them; empty when read
};
SmallFile readSmallFile(const QString& path, qint64 limit);

// Whether something is at a path, without following a final link: a dangling link or a
// loop is there, only not usable. When the path's folders cannot be searched nobody can
// tell; that counts as there, and `fault` says why it cannot be looked at.
bool entryExists(const QString& path, QString* fault);

// The system's text for an errno value ("Permission denied").
QString systemErrorText(int error);

// Makes a folder and its parents; empty when done, else the folder that failed and why.
QString makeFolders(const QString& path);

} // namespace rt
