/*
 * Answers the host's one property, ImageCount, through invoke, and draws each picture on demand
 * from its stored colour, so no image is kept between calls.
 */
#include "solid_image_list.h"

#include <hosting/image_list_contract.h>
#include <hosting/runtime_error.h>

#include <QImage>

namespace example {

namespace {

constexpr int Side = 16;

} // namespace

SolidImageList::SolidImageList(std::vector<QColor> colours) : colours_(std::move(colours)) {}

rt::Variant SolidImageList::invoke(rt::DispId id, rt::InvokeKind kind,
                                   std::span<const rt::Variant> args) {
    // The id is tested before the kind and the arguments, so an unknown member is reported as such
    // whatever came with it.
    if (id != rt::ImageListMember::ImageCount)
        rt::throwUnknownMember(QStringLiteral("Solid image list"), id, kind);
    if (kind != rt::InvokeKind::PropertyGet)
        rt::throwWrongKind(QStringLiteral("ImageCount"), kind);
    rt::requireArgumentCount(QStringLiteral("ImageCount"), args, 0, 0);
    return rt::Variant::i2(static_cast<std::int16_t>(pictureCount()));
}

int SolidImageList::pictureCount() const {
    return static_cast<int>(colours_.size());
}

QImage SolidImageList::picture(int index) const {
    // With four colours, 0 to 3 are valid; -1 and 4 give a null QImage, and no negative index
    // reaches the unsigned cast below.
    if (index < 0 || index >= pictureCount())
        return {};
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colours_[static_cast<std::size_t>(index)]);
    return image;
}

} // namespace example
