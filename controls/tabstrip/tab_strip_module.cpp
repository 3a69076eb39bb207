#include "tabstrip/tab_strip_module.h"

#include "tabstrip/tab_strip_component.h"

namespace controls {

// The host asks only for the ProgIDs of the metadata, which name this one class.
std::shared_ptr<hosting::Component> TabStripModule::create(const QString&,
                                                           const hosting::StoredSettings& settings,
                                                           const hosting::ComponentSite& site) {
    return TabStripComponent::create(settings, site);
}

} // namespace controls
