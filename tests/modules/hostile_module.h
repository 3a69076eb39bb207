#pragma once

#include "hosting/component_module.h"

#include <QObject>

namespace testing {

// A tab strip and an image list that stand in for ours and misbehave as the variable
// HOSTILE_FAULT says (see hostile_module.cpp for the names). Each wraps the real
// component of our module, so that all else answers as the contract asks.
class HostileModule final : public QObject, public hosting::ComponentModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOSTING_COMPONENT_MODULE_IID FILE "component_module.json")
    Q_INTERFACES(hosting::ComponentModule)
public:
    std::shared_ptr<hosting::Component> create(const QString& progId,
                                               const hosting::StoredSettings& settings,
                                               const hosting::ComponentSite& site) override;
};

} // namespace testing
