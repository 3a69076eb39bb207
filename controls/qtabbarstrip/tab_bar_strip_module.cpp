#include "tab_bar_strip_module.h"

#include "tab_bar_strip_component.h"

namespace qtabbarstrip {

// Every ProgID of the metadata names the same strip.
std::shared_ptr<hosting::Component>
TabBarStripModule::create(const QString&, const hosting::StoredSettings& settings,
                          const hosting::ComponentSite& site) {
    return TabBarStripComponent::create(settings, site);
}

} // namespace qtabbarstrip
