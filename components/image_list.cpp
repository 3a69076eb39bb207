#include "components/image_list.h"

namespace components {

std::int16_t ImageList::ImageCount() {
    return object_->get(ImageListId::ImageCount).toInt16();
}

} // namespace components
