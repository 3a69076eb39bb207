#include "runtime/component_registrations.h"

#include "hosting/runtime_error.h"
#include "runtime/quoted.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace rt {

namespace {

const QString SubFolder = QStringLiteral("tabstrip-hosting/components");
const QString Suffix = QStringLiteral(".json");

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
    // GenericDataLocation: XDG_DATA_HOME, then XDG_DATA_DIRS. The registry is the
    // platform's, shared by every host and by the registering command, so it lives
    // under no one application's name.
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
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
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return pattern.match(progId).hasMatch();
}

void ComponentRegistrations::requireValidProgId(const QString& progId) {
    if (!isValidProgId(progId))
        throw RuntimeError(quoted(progId) +
                           QStringLiteral(" is not a ProgID: use letters, digits, '.', '_' and "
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
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        r.fault = QStringLiteral("it cannot be read: ") + in.errorString();
        return r;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (!document.isObject()) {
        r.fault = QStringLiteral("it is not a JSON object: ") + error.errorString();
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
    r.modulePath = QDir::cleanPath(QFileInfo(file).dir().absoluteFilePath(module));
    return r;
}

std::optional<ComponentRegistrations::Registration>
ComponentRegistrations::find(const QString& progId) const {
    if (!isValidProgId(progId))
        return std::nullopt;
    for (const Folder& f : folders_) {
        const QString file = registrationFile(f.path, progId);
        if (QFileInfo::exists(file))
            return read(file, progId, f.origin);
    }
    return std::nullopt;
}

QStringList ComponentRegistrations::progIdsIn(const QString& folder) {
    QStringList progIds;
    const QStringList names =
        QDir(folder).entryList({QLatin1Char('*') + Suffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString progId = name.chopped(Suffix.size());
        if (isValidProgId(progId))
            progIds << progId;
    }
    return progIds;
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
        throw RuntimeError(QStringLiteral("There is no folder for the user's registrations"));
    requireValidProgId(progId);
    if (!QDir().mkpath(*folder))
        throw RuntimeError(QStringLiteral("Cannot create the folder ") + quoted(*folder));
    const QString file = registrationFile(*folder, progId);
    QJsonObject object;
    object.insert(QLatin1String("progId"), progId);
    object.insert(QLatin1String("module"),
                  QDir::cleanPath(QFileInfo(modulePath).absoluteFilePath()));
    // Written whole or not at all: a host starting meanwhile reads the old file or the new.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(object).toJson()) < 0 ||
        !out.commit())
        throw RuntimeError(QStringLiteral("Cannot write ") + quoted(file) + QStringLiteral(": ") +
                           out.errorString());
}

bool ComponentRegistrations::unregister(const QString& progId) const {
    const std::optional<QString> folder = userFolder();
    if (!folder || !isValidProgId(progId))
        return false;
    QFile file(registrationFile(*folder, progId));
    if (!file.exists())
        return false;
    if (!file.remove())
        throw RuntimeError(QStringLiteral("Cannot remove ") + quoted(file.fileName()) +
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
