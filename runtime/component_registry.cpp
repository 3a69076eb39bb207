/*
 * Resolves a ProgID in a fixed order: factories held in the process come first, and only a ProgID
 * without one goes to the registrations and on to a loaded module. create, moduleRegistration and
 * creationContext each apply that order for themselves, so a change of precedence has to reach all
 * three, or the reported module would differ from the one used. Both ways of creating end in
 * guarded, which puts the failing ProgID in front of the cause.
 */
#include "runtime/component_registry.h"

#include "hosting/runtime_error.h"
#include "runtime/component_module_loader.h"
#include "runtime/quoted.h"

namespace rt {

namespace {

// Runs a factory and turns whatever it throws, or a missing result, into a RuntimeError
// whose text starts with `context`.
std::shared_ptr<hosting::Component>
guarded(const QString& context,
        const std::function<std::shared_ptr<hosting::Component>()>& factory) {
    std::shared_ptr<hosting::Component> component;
    try {
        component = factory();
    } catch (const hosting::RuntimeError& error) {
        // Handled ahead of the general cases so that the error's own description follows the
        // context directly, without the "failed with an exception" wording.
        throw hosting::RuntimeError(context + error.description());
    } catch (const std::exception& error) {
        throw hosting::RuntimeError(context + QStringLiteral("it failed with an exception: ") +
                                    QString::fromLocal8Bit(error.what()));
    } catch (...) {
        throw hosting::RuntimeError(context +
                                    QStringLiteral("it failed with an exception that is not a "
                                                   "std::exception"));
    }
    // Tested after the try block: thrown inside it, this error would be caught by the handlers
    // above and prefixed with the context a second time.
    if (!component)
        throw hosting::RuntimeError(context + QStringLiteral("it created no component"));
    return component;
}

// " (looked for "a", "b")": the registration files that would have served.
QString lookedFor(const ComponentRegistrations& registrations, const QString& progId) {
    // One candidate per folder, in the order folders() gives them. With no folders the result is
    // empty, and the caller's message simply ends after its cause.
    QStringList files;
    for (const ComponentRegistrations::Folder& f : registrations.folders())
        files << ComponentRegistrations::registrationFile(f.path, progId);
    return files.isEmpty()
               ? QString()
               : QStringLiteral(" (looked for ") + joinedQuoted(files) + QLatin1Char(')');
}

} // namespace

ComponentRegistry::ComponentRegistry() : registrations_({}) {}

ComponentRegistry::ComponentRegistry(ComponentRegistrations registrations)
    : registrations_(std::move(registrations)) {}

ComponentRegistry ComponentRegistry::platform() {
    return ComponentRegistry(ComponentRegistrations::platform());
}

void ComponentRegistry::registerClass(const QString& progId, hosting::ComponentFactory factory) {
    // QHash::insert replaces the value of an existing key, so registering a ProgID again makes the
    // later factory the one in use.
    factories_.insert(progId, std::move(factory));
}

std::optional<ComponentRegistrations::Registration>
ComponentRegistry::moduleRegistration(const QString& progId) const {
    if (factories_.contains(progId))
        return std::nullopt;
    // An entry that find returns with its fault set is passed on as it is; check fault before
    // relying on modulePath.
    return registrations_.find(progId);
}

QString ComponentRegistry::creationContext(const QString& progId) const {
    if (!factories_.contains(progId)) {
        const std::optional<ComponentRegistrations::Registration> registration =
            registrations_.find(progId);
        // An empty cause leaves just the opening of the loader's message. A registration with a
        // fault falls through to the text without a file, the same opening create gives that case.
        if (registration && registration->fault.isEmpty())
            return ComponentModuleLoader::fault(progId, registration->modulePath, QString());
    }
    return QStringLiteral("Cannot create ") + quoted(progId) + QStringLiteral(": ");
}

std::shared_ptr<hosting::Component>
ComponentRegistry::create(const QString& progId, const hosting::StoredSettings& settings,
                          const hosting::ComponentSite& site) const {
    const QString cannotCreate =
        QStringLiteral("Cannot create ") + quoted(progId) + QStringLiteral(": ");
    const auto it = factories_.constFind(progId);
    if (it != factories_.constEnd()) {
        const hosting::ComponentFactory& factory = *it;
        // Capturing by reference is enough because guarded calls the lambda before it returns.
        return guarded(cannotCreate, [&] { return factory(settings, site); });
    }
    const std::optional<ComponentRegistrations::Registration> registration =
        registrations_.find(progId);
    if (!registration)
        throw hosting::RuntimeError(cannotCreate +
                                    QStringLiteral("no module is registered for this ProgID") +
                                    lookedFor(registrations_, progId));
    // Must come before the load: a registration can be found and still be unusable, and then the
    // message names the registration file instead of a module.
    if (!registration->fault.isEmpty())
        throw hosting::RuntimeError(cannotCreate + QStringLiteral("its registration ") +
                                    quoted(registration->file) +
                                    QStringLiteral(" is not usable: ") + registration->fault);
    // Loading happens outside guarded, so an error from the loader reaches the caller with no
    // prefix added here.
    hosting::ComponentModule& module =
        ComponentModuleLoader::load(progId, registration->modulePath);
    return guarded(ComponentModuleLoader::fault(progId, registration->modulePath, QString()),
                   [&] { return module.create(progId, settings, site); });
}

} // namespace rt
