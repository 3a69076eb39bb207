/*
 * Declares the plugin object through which a host reaches ImageList: Qt's metadata macro ties it
 * to the interface identifier, and create, its one override, turns stored settings into a
 * component.
 */
#pragma once

#include <hosting/component_module.h>

#include <QObject>

namespace example {

// The module's entry: what the host loads for "Example.ImageList".
class ImageListModule final : public QObject, public hosting::ComponentModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOSTING_COMPONENT_MODULE_IID FILE "component_module.json")
    Q_INTERFACES(hosting::ComponentModule)
public:
    std::shared_ptr<hosting::Component> create(const QString& progId,
                                               const hosting::StoredSettings& settings,
                                               const hosting::ComponentSite& site) override;
};

} // namespace example
