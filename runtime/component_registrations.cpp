#include "runtime/component_registrations.h"

#include "hosting/runtime_error.h"
#include "runtime/quoted.h"
#include "runtime/small_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>

namespace rt {

namespace {

const QString SubFolder = QStringLiteral("tabstrip-hosting/components");
const QString Suffix = QStringLiteral(".json");
// A registration is a line or two of JSON; anything much larger is no registration.
constexpr qint64 RegistrationSizeLimit = 64 * 1024;

// An XDG base folder from the environment: one that is not absolute is to be ignored.
QString absoluteOr(const QByteArray& name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name.constData());
    return QDir::isAbsolutePath(value) ? value : fallback;
}

// The generic data folders, the user's first, as the XDG base directory rules give them.
QStringList dataFolders() {
    QStringList folders{
        absoluteOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    QStringList system;
    for (const QString& dir : qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':')))
        if (QDir::isAbsolutePath(dir))
            system << dir;
    if (system.isEmpty())
        system = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return folders + system;
}

} // namespace

ComponentRegistrations ComponentRegistrations::platform() {
    std::vector<Folder> folders;
    const auto cleaned = [](const QString& path) {
        return QDir::cleanPath(QDir(path).absolutePath());
    };
    const QString builtIn = cleaned(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/" TESTER_REGISTRATION_FROM_EXECUTABLE));
    const auto add = [&](const QString& path, Origin origin) {
        const QString clean = cleaned(path);
        for (const Folder& f : folders)
            if (f.path == clean)
                return;
        // Installed under /usr, the built-in folder is also on the system's data path;
        // it stays the built-in one there.
        folders.push_back({clean, clean == builtIn ? Origin::BuiltIn : origin});
    };
    // XDG_DATA_HOME, then XDG_DATA_DIRS. The registry is the platform's, shared by every
    // host and by the registering command, so it lives under no one application's name.
    const QStringList data = dataFolders();
    for (qsizetype i = 0; i < data.size(); ++i)
        add(data[i] + QLatin1Char('/') + SubFolder, i == 0 ? Origin::User : Origin::System);
    add(builtIn, Origin::BuiltIn);
    return ComponentRegistrations(std::move(folders));
}

QString ComponentRegistrations::registrationFile(const QString& folder, const QString& progId) {
    return folder + QLatin1Char('/') + progId + Suffix;
}

ComponentRegistrations::ComponentRegistrations(std::vector<Folder> folders)
    : folders_(std::move(folders)) {}

std::optional<QString> ComponentRegistrations::userFolder() const {
    for (const Folder& f : folders_)
        if (f.origin == Origin::User)
            return f.path;
    return std::nullopt;
}

bool ComponentRegistrations::isValidProgId(const QString& progId) {
    // By hand: compiling a regular expression cost more of the tester's start-up than
    // reading its registrations.
    const auto asciiLetter = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    if (progId.isEmpty() || !(asciiLetter(progId.front()) || progId.front() == u'_'))
        return false;
    for (const QChar c : progId)
        if (!asciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'.' && c != u'-')
            return false;
    return true;
}

void ComponentRegistrations::requireValidProgId(const QString& progId) {
    if (!isValidProgId(progId))
        throw hosting::RuntimeError(
            quoted(progId) + QStringLiteral(" is not a ProgID: use letters, digits, '.', '_' and "
                                            "'-', starting with a letter"));
}

QString ComponentRegistrations::originName(Origin origin) {
    switch (origin) {
    case Origin::User:
        return QStringLiteral("user");
    case Origin::System:
        return QStringLiteral("system");
    case Origin::BuiltIn:
        return QStringLiteral("built-in");
    }
    return {};
}

ComponentRegistrations::Registration
ComponentRegistrations::read(const QString& file, const QString& progId, Origin origin) {
    Registration r{progId, file, {}, {}, origin};
    QString fault;
    if (entryExists(file, &fault) && !fault.isEmpty()) {
        r.fault = fault;
        return r;
    }
    const SmallFile in = readSmallFile(file, RegistrationSizeLimit);
    if (!in.fault.isEmpty()) {
        r.fault = in.fault;
        return r;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        r.fault = QStringLiteral("it is not JSON: ") + error.errorString() +
                  QStringLiteral(" at offset ") + QString::number(error.offset);
        return r;
    }
    if (!document.isObject()) {
        r.fault = QStringLiteral("it holds a JSON array, not an object");
        return r;
    }
    const QJsonObject object = document.object();
    if (object.value(QLatin1String("progId")).toString() != progId) {
        r.fault = QStringLiteral("its \"progId\" is not ") + quoted(progId);
        return r;
    }
    const QString module = object.value(QLatin1String("module")).toString();
    if (module.isEmpty()) {
        r.fault = QStringLiteral("it names no \"module\"");
        return r;
    }
    // No file's path holds a NUL; one would cut the path short in every call below.
    if (module.contains(QChar(0))) {
        r.fault = QStringLiteral("its \"module\" ") + quoted(module) +
                  QStringLiteral(" holds a NUL character");
        return r;
    }
    r.modulePath = QDir::cleanPath(QFileInfo(file).dir().absoluteFilePath(module));
    return r;
}

std::optional<ComponentRegistrations::Registration>
ComponentRegistrations::find(const QString& progId) const {
    if (!isValidProgId(progId))
        return std::nullopt;
    for (const Folder& f : folders_) {
        const QString file = registrationFile(f.path, progId);
        // A dangling link, a loop or a folder that cannot be searched is a registration
        // that does not work, not one that is absent: the next folder's must not win.
        if (entryExists(file, nullptr))
            return read(file, progId, f.origin);
    }
    return std::nullopt;
}

QStringList ComponentRegistrations::progIdsIn(const QString& folder) {
    QStringList progIds;
    // Every kind of entry: a FIFO, a device or a dangling link is listed as unusable,
    // as the host would find it.
    const QStringList names = QDir(folder).entryList(
        {QLatin1Char('*') + Suffix},
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QString progId = name.chopped(Suffix.size());
        if (isValidProgId(progId))
            progIds << progId;
    }
    return progIds;
}

QString ComponentRegistrations::folderFault(const QString& folder) {
    QString fault;
    if (!entryExists(folder, &fault))
        return {};
    if (!fault.isEmpty())
        return fault;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return QStringLiteral("it cannot be listed: ") + systemErrorText(errno);
    ::closedir(listing);
    return {};
}

std::vector<ComponentRegistrations::Registration> ComponentRegistrations::all() const {
    std::vector<Registration> found;
    for (const Folder& f : folders_) {
        const QDir dir(f.path);
        for (const QString& progId : progIdsIn(f.path))
            found.push_back(read(dir.filePath(progId + Suffix), progId, f.origin));
    }
    return found;
}

void ComponentRegistrations::registerModule(const QString& progId,
                                            const QString& modulePath) const {
    const std::optional<QString> folder = userFolder();
    if (!folder)
        throw hosting::RuntimeError(
            QStringLiteral("There is no folder for the user's registrations"));
    requireValidProgId(progId);
    const QString cannotMake = makeFolders(*folder);
    if (!cannotMake.isEmpty())
        throw hosting::RuntimeError(QStringLiteral("Cannot create the folder ") + quoted(*folder) +
                                    QStringLiteral(": ") + cannotMake);
    const QString file = registrationFile(*folder, progId);
    QJsonObject object;
    object.insert(QLatin1String("progId"), progId);
    object.insert(QLatin1String("module"),
                  QDir::cleanPath(QFileInfo(modulePath).absoluteFilePath()));
    const QString cannotWrite =
        QStringLiteral("Cannot write ") + quoted(file) + QStringLiteral(": ");
    // Written whole or not at all: a host starting meanwhile reads the old file or the
    // new. The rename replaces whatever is at the name, a link too, and never writes
    // through it into a file elsewhere.
    QTemporaryFile out(file + QStringLiteral(".XXXXXX"));
    if (!out.open() || out.write(QJsonDocument(object).toJson()) < 0 || !out.flush())
        throw hosting::RuntimeError(cannotWrite + out.errorString());
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(out.fileName()).constData(),
                    QFile::encodeName(file).constData()) != 0)
        throw hosting::RuntimeError(cannotWrite + systemErrorText(errno));
    out.setAutoRemove(false);
}

bool ComponentRegistrations::unregister(const QString& progId) const {
    const std::optional<QString> folder = userFolder();
    if (!folder || !isValidProgId(progId))
        return false;
    QFile file(registrationFile(*folder, progId));
    // A dangling link is removed like any other registration.
    if (!entryExists(file.fileName(), nullptr))
        return false;
    if (!file.remove())
        throw hosting::RuntimeError(QStringLiteral("Cannot remove ") + quoted(file.fileName()) +
                                    QStringLiteral(": ") + file.errorString());
    return true;
}

QStringList ComponentRegistrations::restoreBuiltIn() const {
    QStringList removed;
    for (const Folder& f : folders_)
        if (f.origin == Origin::User)
            for (const QString& progId : progIdsIn(f.path))
                if (unregister(progId))
                    removed << progId;
    return removed;
}

} // namespace rt
