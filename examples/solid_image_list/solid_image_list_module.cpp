#include "solid_image_list_module.h"

#include "solid_image_list.h"

namespace example {

// Whatever the settings, four pictures: red, green, blue and yellow. A list stored with
// pictures would read them here and throw rt::RuntimeError naming a setting at fault.
std::shared_ptr<rt::Component>
SolidImageListModule::create(const QString&, const rt::StoredSettings&, const rt::ComponentSite&) {
    return std::make_shared<SolidImageList>(
        std::vector<QColor>{Qt::red, Qt::green, Qt::blue, Qt::yellow});
}

} // namespace example
