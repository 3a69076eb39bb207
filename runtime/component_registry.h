#pragma once

#include "hosting/component.h"
#include "runtime/component_registrations.h"

#include <QHash>

namespace rt {

// Creates components by ProgID: from a factory registered in the process (tests'
// fakes), else from the module that the registrations name, loaded at run time.
class ComponentRegistry {
public:
    // Factories only: every other ProgID is unknown.
    ComponentRegistry();
    // Factories, then the modules of the registrations.
    explicit ComponentRegistry(ComponentRegistrations registrations);
    // The platform's registrations, as a host finds them.
    static ComponentRegistry platform();

    void registerClass(const QString& progId, hosting::ComponentFactory factory);

    // Throws RuntimeError naming the ProgID, the module file and the cause when nothing
    // serves the ProgID, the module cannot be loaded, or the factory fails; whatever
    // the factory throws comes back as a RuntimeError.
    std::shared_ptr<hosting::Component> create(const QString& progId,
                                               const hosting::StoredSettings& settings,
                                               const hosting::ComponentSite& site) const;

    // The registration whose module create() would load for the ProgID; none when a
    // factory serves it or nothing registers it.
    std::optional<ComponentRegistrations::Registration>
    moduleRegistration(const QString& progId) const;

    // What a creation's faults start with: "Cannot create "ProgID" from "file": ", or
    // without the file when a factory or nothing serves the ProgID.
    QString creationContext(const QString& progId) const;

private:
    QHash<QString, hosting::ComponentFactory> factories_;
    ComponentRegistrations registrations_;
};

} // namespace rt
