#pragma once

#include "hosting/component.h"
#include "hosting/hosting_version.h"

#include <QString>
#include <QtPlugin>

namespace hosting {

inline constexpr int HostingInterfaceVersion = HOSTING_INTERFACE_VERSION;

// What a component module exports: one Qt plugin that creates the components of the
// ProgIDs its metadata names. The metadata, which hosting_add_component_module writes
// from the module's CMake call, holds
//   { "progIds": ["Vendor.Class", ...], "hostingVersion": 2 }
// so that the host can tell which module serves a ProgID, and whether it may load it,
// without running the module's code. The entry class of a module:
//
//   class MyModule final : public QObject, public hosting::ComponentModule {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID HOSTING_COMPONENT_MODULE_IID FILE "component_module.json")
//       Q_INTERFACES(hosting::ComponentModule)
//   public:
//       std::shared_ptr<hosting::Component> create(...) override;
//   };
//
// The function writes "component_module.json" for each module target.
class ComponentModule {
public:
    virtual ~ComponentModule() = default;
    // Creates the component of one of the module's ProgIDs. Throws RuntimeError naming
    // the fault when the settings are not usable, so that nothing half-built is handed
    // back.
    virtual std::shared_ptr<Component> create(const QString& progId, const StoredSettings& settings,
                                              const ComponentSite& site) = 0;
};

} // namespace hosting

Q_DECLARE_INTERFACE(hosting::ComponentModule, HOSTING_COMPONENT_MODULE_IID)
