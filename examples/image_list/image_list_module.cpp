#include "image_list_module.h"

#include "image_list.h"

namespace example {

std::shared_ptr<rt::Component> ImageListModule::create(const QString&,
                                                       const rt::StoredSettings& settings,
                                                       const rt::ComponentSite&) {
    return ImageList::create(settings);
}

} // namespace example
