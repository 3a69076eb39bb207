#include "runtime/component_registry.h"

#include "hosting/runtime_error.h"

namespace rt {

void ComponentRegistry::registerClass(const QString& progId, ComponentFactory factory) {
    factories_.insert(progId, std::move(factory));
}

std::shared_ptr<Component> ComponentRegistry::create(const QString& progId,
                                                     const StoredSettings& settings,
                                                     const ComponentSite& site) const {
    const auto it = factories_.constFind(progId);
    if (it == factories_.constEnd())
        throw RuntimeError(
            QStringLiteral("Cannot create component '%1': no such class is registered")
                .arg(progId));
    std::shared_ptr<Component> component = (*it)(settings, site);
    if (!component)
        throw RuntimeError(QStringLiteral("Cannot create component '%1'").arg(progId));
    return component;
}

} // namespace rt
