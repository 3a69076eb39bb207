#pragma once

#include "hosting/component.h"

#include <QHash>

namespace rt {

// Component classes by ProgID. The program registers the real ones at start-up;
// tests register fakes under the same names.
class ComponentRegistry {
public:
    void registerClass(const QString& progId, ComponentFactory factory);
    bool contains(const QString& progId) const { return factories_.contains(progId); }
    // Throws RuntimeError when the ProgID is unknown or the factory refuses the settings.
    std::shared_ptr<Component> create(const QString& progId, const StoredSettings& settings,
                                      const ComponentSite& site) const;

private:
    QHash<QString, ComponentFactory> factories_;
};

} // namespace rt
