#pragma once

#include "hosting/component_module.h"

#include <QString>

namespace rt {

// Loads the module file registered for a ProgID with Qt's plugin loader. Before any of
// the module's code runs, its metadata must say that it is a component module of this
// host's interface version that offers the ProgID. Throws RuntimeError naming the
// ProgID, the file and the cause otherwise.
class ComponentModuleLoader {
public:
    // The module stays loaded for the rest of the process, like every Qt plugin.
    static hosting::ComponentModule& load(const QString& progId, const QString& modulePath);
    // The checks of load that need none of the module's code: the file, its metadata,
    // the interface version and the ProgID.
    static void inspect(const QString& progId, const QString& modulePath);

    // "Cannot create "<ProgID>" from "<file>": <cause>", the text of every creation
    // fault of a module.
    static QString fault(const QString& progId, const QString& modulePath, const QString& cause);
};

} // namespace rt
