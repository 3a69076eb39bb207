/*
 * Takes a module file from a path to a usable interface in stages: the file itself, its embedded
 * metadata, then the plugin's root object. The inspect method stops after the metadata, while load
 * goes on to create the root object and cast it. Each refusal goes through fail, so its text
 * carries the ProgID, the path and the cause in the form that fault gives.
 */
#include "runtime/component_module_loader.h"

#include "hosting/runtime_error.h"
#include "runtime/quoted.h"
#include "runtime/small_file.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace rt {

namespace {

[[noreturn]] void fail(const QString& progId, const QString& modulePath, const QString& cause) {
    throw hosting::RuntimeError(ComponentModuleLoader::fault(progId, modulePath, cause));
}

void checkFile(const QString& progId, const QString& modulePath) {
    const QFileInfo info(modulePath);
    // QFileInfo follows links, so a dangling link is reported as a missing file.
    if (!info.exists())
        fail(progId, modulePath, QStringLiteral("the module file does not exist"));
    // A folder, FIFO or device stops here, before the open below; a link to a regular file passes.
    if (!info.isFile())
        fail(progId, modulePath, QStringLiteral("the module path is not a file"));
    // Qt's loader says only that it found no metadata when it cannot open the file.
    const int fd = ::open(QFile::encodeName(modulePath).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        fail(progId, modulePath,
             QStringLiteral("the module file cannot be read: ") + systemErrorText(errno));
    ::close(fd);
}

void checkMetaData(const QString& progId, const QString& modulePath, const QPluginLoader& loader) {
    // Read from the file without loading it: nothing of a wrong module runs.
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty())
        fail(progId, modulePath,
             QStringLiteral("the file is not a loadable module (it holds no Qt plugin metadata)"));
    const QString iid = metaData.value(QLatin1String("IID")).toString();
    // Qt stores the identifier from Q_PLUGIN_METADATA at the top level and the contents of the
    // module's own JSON file under "MetaData", hence the two levels of lookup.
    const QJsonObject own = metaData.value(QLatin1String("MetaData")).toObject();
    const QJsonValue version = own.value(QLatin1String("hostingVersion"));
    // The interface's name without its version, so that a module of another version is
    // told apart from a plugin of another kind.
    const QString family =
        QStringLiteral(HOSTING_COMPONENT_MODULE_IID).section(QLatin1Char('/'), 0, 0);
    // The slash is part of the match: for a family "a.b", "a.b/2" passes and "a.bc/2" does not. A
    // missing hostingVersion is an undefined value, which is no double, so it is refused here too.
    if (!iid.startsWith(family + QLatin1Char('/')) || !version.isDouble())
        fail(progId, modulePath,
             QStringLiteral(
                 "the file is a Qt plugin but not a component module (its interface is ") +
                 quoted(iid) + QLatin1Char(')'));
    // Tested before the full identifiers are compared, so that a module of another version is
    // refused with the two version numbers rather than with two unlike strings.
    if (version.toInt() != hosting::HostingInterfaceVersion)
        fail(progId, modulePath,
             QStringLiteral("the module was built for version ") +
                 QString::number(version.toInt()) +
                 QStringLiteral(" of the hosting interface; this host takes version ") +
                 QString::number(hosting::HostingInterfaceVersion));
    if (iid != QLatin1String(HOSTING_COMPONENT_MODULE_IID))
        fail(progId, modulePath,
             QStringLiteral("the module's interface ") + quoted(iid) +
                 QStringLiteral(" is not this host's ") +
                 quoted(QStringLiteral(HOSTING_COMPONENT_MODULE_IID)));
    QStringList offered;
    // A missing "progIds", or one that is not an array, yields an empty list and so the text that
    // the module offers no ProgID.
    for (const QJsonValue& id : own.value(QLatin1String("progIds")).toArray())
        offered << id.toString();
    // The comparison is exact, case included: a module offering "Example.List" is refused for
    // "example.list".
    if (!offered.contains(progId))
        fail(progId, modulePath,
             offered.isEmpty()
                 ? QStringLiteral("the module offers no ProgID")
                 : QStringLiteral("the module does not offer this ProgID; it offers ") +
                       joinedQuoted(offered));
}

} // namespace

QString ComponentModuleLoader::fault(const QString& progId, const QString& modulePath,
                                     const QString& cause) {
    return QStringLiteral("Cannot create ") + quoted(progId) + QStringLiteral(" from ") +
           quoted(modulePath) + QStringLiteral(": ") + cause;
}

void ComponentModuleLoader::inspect(const QString& progId, const QString& modulePath) {
    checkFile(progId, modulePath);
    checkMetaData(progId, modulePath, QPluginLoader(modulePath));
}

hosting::ComponentModule& ComponentModuleLoader::load(const QString& progId,
                                                      const QString& modulePath) {
    // The checks run here even if inspect passed earlier, since the file may have changed in
    // between.
    checkFile(progId, modulePath);
    // One loader for the metadata and the instance: the file is looked up once.
    QPluginLoader loader(modulePath);
    // This must stay ahead of instance(), which is where the module's code first runs.
    checkMetaData(progId, modulePath, loader);
    // Loading runs the module's static constructors, and they may throw anything.
    QObject* root = nullptr;
    try {
        root = loader.instance();
    } catch (...) {
        fail(progId, modulePath,
             QStringLiteral("the module failed while it was loaded: ") +
                 hosting::currentErrorDescription());
    }
    // Qt reports a failed load, such as an unresolved symbol, by a null instance and not by an
    // exception; the reason is then in errorString().
    if (!root)
        fail(progId, modulePath,
             QStringLiteral("the module cannot be loaded: ") + loader.errorString());
    // The cast succeeds only if the root object's class declares the interface with Q_INTERFACES,
    // which matching metadata does not prove.
    auto* module = qobject_cast<hosting::ComponentModule*>(root);
    if (!module)
        fail(progId, modulePath,
             QStringLiteral("the module's entry object is not a component module"));
    // Destroying the local loader does not unload the library, so the reference outlives it. The
    // root object belongs to Qt's plugin system, and callers must not delete it.
    return *module;
}

} // namespace rt
