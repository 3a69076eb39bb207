/*
 * Turns POSIX file calls into results that carry their own error text. readSmallFile opens the
 * path once, then judges and reads through that one descriptor; each failure sets a fault and
 * returns early, and the Descriptor closes the file. entryExists looks at a path without opening
 * it, and makeFolders creates one piece by piece from the top. Both sort errno values into
 * expected outcomes and real failures.
 */
#include "runtime/small_file.h"

#include "runtime/quoted.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a file");
}

// Closes a descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same number twice, and the second close could hit a file opened
    // since.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

SmallFile readSmallFile(const QString& path, qint64 limit) {
    SmallFile result;
    const QByteArray name = QFile::encodeName(path);
    // As a C string the name would end at the NUL, so another path would be opened.
    if (name.contains('\0')) {
        result.fault = QStringLiteral("its path holds a NUL character");
        return result;
    }
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // Saved first, because lstat may overwrite errno.
        const int error = errno;
        struct stat link {};
        const bool isLink = ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode);
        result.fault = (isLink ? QStringLiteral("it is a link that cannot be followed: ")
                               : QStringLiteral("it cannot be read: ")) +
                       systemErrorText(error);
        return result;
    }
    struct stat status {};
    // Asks the descriptor, not the path, so the file judged is the file read even if the name is
    // replaced meanwhile.
    if (::fstat(fd.get(), &status) != 0) {
        result.fault = QStringLiteral("it cannot be read: ") + systemErrorText(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.fault = QStringLiteral("it is not a regular file but ") + kindOf(status.st_mode);
        return result;
    }
    const QString tooLarge = QStringLiteral("it is larger than ") + QString::number(limit) +
                             QStringLiteral(" bytes, too large to be what it should be");
    if (status.st_size > limit) {
        result.fault = tooLarge;
        return result;
    }
    // The size may have changed since fstat: read one byte past the limit to know.
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qint64 total = 0;
    // One read may give fewer bytes than asked. With a limit of 10 the buffer holds 11: a file of
    // 10 stops at its end with total 10, one grown to 12 fills all 11 and is refused.
    while (total < bytes.size()) {
        const ssize_t got =
            ::read(fd.get(), bytes.data() + total, std::size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.fault = QStringLiteral("it cannot be read: ") + systemErrorText(errno);
            return result;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit) {
        result.fault = tooLarge;
        return result;
    }
    bytes.truncate(total);
    result.bytes = bytes;
    return result;
}

bool entryExists(const QString& path, QString* fault) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0)
        return true;
    const int error = errno;
    // ENOTDIR means that a parent in the path is not a folder, so nothing can lie under it.
    if (error == ENOENT || error == ENOTDIR)
        return false;
    if (fault)
        *fault = QStringLiteral("it cannot be looked at: ") + systemErrorText(error);
    return true;
}

QString makeFolders(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    // Skips the root's slash: "/a/b" gives "/a", then "/a/b". An empty path makes nothing and
    // succeeds.
    qsizetype from = clean.startsWith(QLatin1Char('/')) ? 1 : 0;
    while (from <= clean.size()) {
        qsizetype end = clean.indexOf(QLatin1Char('/'), from);
        if (end < 0)
            end = clean.size();
        const QString part = clean.left(end);
        from = end + 1;
        if (part.isEmpty())
            continue;
        const QByteArray name = QFile::encodeName(part);
        // Creating before looking means that a folder another process makes meanwhile still counts
        // as done.
        if (::mkdir(name.constData(), 0777) == 0)
            continue;
        const int error = errno;
        struct stat status {};
        // stat follows links, so a link to a folder serves as one.
        if (error == EEXIST && ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode))
            continue;
        return quoted(part) + QStringLiteral(": ") +
               (error == EEXIST ? QStringLiteral("it is there but not a folder")
                                : systemErrorText(error));
    }
    return {};
}

} // namespace rt
