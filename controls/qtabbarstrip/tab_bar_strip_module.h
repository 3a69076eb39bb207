#pragma once

#include "hosting/component_module.h"

#include <QObject>

namespace qtabbarstrip {

// The module of the strip on Qt's tab bar. It offers its own ProgID and the one the
// tester asks for, so that a user can register it in place of our strip.
class TabBarStripModule final : public QObject, public hosting::ComponentModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOSTING_COMPONENT_MODULE_IID FILE "component_module.json")
    Q_INTERFACES(hosting::ComponentModule)
public:
    std::shared_ptr<hosting::Component> create(const QString& progId,
                                               const hosting::StoredSettings& settings,
                                               const hosting::ComponentSite& site) override;
};

} // namespace qtabbarstrip
