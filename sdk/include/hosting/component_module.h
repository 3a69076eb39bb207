#pragma once

#include "hosting/component.h"

#include <QStringList>
#include <QtPlugin>

namespace rt {

// The version of the hosting interface: a module built against another version is
// refused by the host before any of its code runs. Raise it on any change to the
// hosting types that breaks modules built before it.
inline constexpr int HostingInterfaceVersion = 1;

// What a component module exports: one Qt plugin that creates the components of the
// ProgIDs its metadata names. The metadata (the module's JSON file) holds
//   { "progIds": ["Vendor.Class", ...], "hostingVersion": 1 }
// so that the host can tell which module serves a ProgID, and whether it may load it,
// without running the module's code.
class ComponentModule {
public:
    virtual ~ComponentModule() = default;
    // Throws RuntimeError naming the fault when the settings are not usable.
    virtual std::shared_ptr<Component> create(const QString& progId, const StoredSettings& settings,
                                              const ComponentSite& site) = 0;
};

} // namespace rt

#define HOSTING_COMPONENT_MODULE_IID "org.tabstriptester.hosting.ComponentModule/1"
Q_DECLARE_INTERFACE(rt::ComponentModule, HOSTING_COMPONENT_MODULE_IID)
