#include "imagelist/image_list_module.h"

#include "imagelist/image_list_component.h"

namespace controls {

// The host asks only for the ProgIDs of the metadata, which name this one class.
std::shared_ptr<hosting::Component> ImageListModule::create(const QString&,
                                                            const hosting::StoredSettings& settings,
                                                            const hosting::ComponentSite& site) {
    return ImageListComponent::create(settings, site);
}

} // namespace controls
