/*
 * Asks the hosted image list for its image count through invokeMember and converts the answer.
 */
#include "components/image_list.h"

namespace components {

std::int16_t ImageList::ImageCount() {
    return invokeMember(*object_, "ImageList", hosting::ImageListMembers, ImageListId::ImageCount,
                        hosting::InvokeKind::PropertyGet, {})
        .toInt16();
}

} // namespace components
