#pragma once

#include "hosting/component_module.h"

#include <QObject>

namespace testing {

// A module whose factory fails in the way its build chose (FAULT_THROWS_RUNTIME_ERROR,
// FAULT_THROWS_STD_EXCEPTION, FAULT_THROWS_INT or FAULT_CREATES_NOTHING), or that
// cannot be loaded at all (FAULT_NEEDS_MISSING_LIBRARY).
class FaultyModule final : public QObject, public hosting::ComponentModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOSTING_COMPONENT_MODULE_IID FILE "component_module.json")
    Q_INTERFACES(hosting::ComponentModule)
public:
    std::shared_ptr<hosting::Component> create(const QString& progId,
                                               const hosting::StoredSettings& settings,
                                               const hosting::ComponentSite& site) override;
};

} // namespace testing
