/*
 * Walks the window's control descriptions, asks the registry which registration answers for each
 * ProgID, and turns those served from outside the program into readable lines. Both arguments are
 * only read, and the list stays empty when the built-in components serve everything.
 */
#include "app/loaded_modules.h"

#include "runtime/component_registry.h"
#include "runtime/form_description.h"
#include "runtime/quoted.h"

namespace app {

QStringList loadedModuleLines(const rt::ComponentRegistry& registry,
                              const rt::FormDescription& description) {
    using Registrations = rt::ComponentRegistrations;
    // Lines keep the order of the controls. Two controls with the same ProgID give two equal
    // lines, since nothing is merged.
    QStringList lines;
    for (const rt::ControlDescription& control : description.controls) {
        if (control.progId.isEmpty())
            continue;
        const std::optional<Registrations::Registration> registration =
            registry.moduleRegistration(control.progId);
        // A registration that cannot be read is the creation fault's to report.
        if (!registration || registration->origin == Registrations::Origin::BuiltIn ||
            !registration->fault.isEmpty())
            continue;
        lines << rt::quoted(control.progId) + QStringLiteral(" is served by ") +
                     rt::quoted(registration->modulePath) + QStringLiteral(", as the ") +
                     Registrations::originName(registration->origin) +
                     QStringLiteral(" registration ") + rt::quoted(registration->file) +
                     QStringLiteral(" says");
    }
    return lines;
}

} // namespace app
