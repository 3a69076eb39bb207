#pragma once

#include "hosting/component_module.h"

#include <QObject>

namespace faultystrips {

// Strips on Qt's tab bar that each go wrong in one member, the way a component can
// take its host down with it:
//   Faulty.CrashInTabText        TabText dies of SIGSEGV
//   Faulty.HangInRemoveTab       RemoveTab never returns
//   Faulty.ThrowIntInClearTabs   ClearTabs throws the int 42
//   Faulty.EmptyErrorInTabIcon   TabIcon raises an error without a description
// Every other member is the sound strip's.
class FaultyStripsModule final : public QObject, public hosting::ComponentModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOSTING_COMPONENT_MODULE_IID FILE "component_module.json")
    Q_INTERFACES(hosting::ComponentModule)
public:
    std::shared_ptr<hosting::Component> create(const QString& progId,
                                               const hosting::StoredSettings& settings,
                                               const hosting::ComponentSite& site) override;
};

} // namespace faultystrips
