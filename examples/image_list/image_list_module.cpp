/*
 * Hands each creation request to ImageList::create with the stored settings alone; the ProgID and
 * the site play no part.
 */
#include "image_list_module.h"

#include "image_list.h"

namespace example {

std::shared_ptr<hosting::Component> ImageListModule::create(const QString&,
                                                            const hosting::StoredSettings& settings,
                                                            const hosting::ComponentSite&) {
    return ImageList::create(settings);
}

} // namespace example
