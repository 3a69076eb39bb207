#include "tab_bar_strip_module.h"

#include "tab_bar_strip_component.h"

namespace qtabbarstrip {

// Every ProgID of the metadata names the same strip.
std::shared_ptr<rt::Component> TabBarStripModule::create(const QString&,
                                                         const rt::StoredSettings& settings,
                                                         const rt::ComponentSite& site) {
    return TabBarStripComponent::create(settings, site);
}

} // namespace qtabbarstrip
