#include "components/image_list.h"

namespace components {

std::int16_t ImageList::ImageCount() {
    return invokeMember(*object_, "ImageList", rt::ImageListMembers, ImageListId::ImageCount,
                        rt::InvokeKind::PropertyGet, {})
        .toInt16();
}

} // namespace components
