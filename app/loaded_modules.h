#pragma once

#include <QStringList>

namespace rt {
class ComponentRegistry;
struct FormDescription;
} // namespace rt

namespace app {

// One line for each component of the window that a user's or a system's registration
// serves instead of the built-in one: its ProgID, the module file and the registration
// file that chose it. A forgotten registration would otherwise go unnoticed.
QStringList loadedModuleLines(const rt::ComponentRegistry& registry,
                              const rt::FormDescription& description);

} // namespace app
