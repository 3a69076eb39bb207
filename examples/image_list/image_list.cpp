#include "image_list.h"

#include <hosting/image_list_contract.h>
#include <hosting/member_call.h>
#include <hosting/stored_images.h>
#include <hosting/stored_settings_reader.h>

#include <limits>

namespace example {

std::shared_ptr<ImageList> ImageList::create(const rt::StoredSettings& settings) {
    // The reader refuses a key given twice, and a missing or mistyped one, naming it; the
    // keys this list does not use (the extents, the colour depth, the size) pass over.
    const rt::StoredSettingsReader stored(QStringLiteral("Example image list"), settings);
    std::vector<QImage> pictures = rt::StoredImages::decode(stored.bytes(QStringLiteral("images")));
    // ImageCount answers as a 16-bit number.
    if (pictures.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        stored.fail(QStringLiteral("images"), QStringLiteral("holds too many images"));
    return std::make_shared<ImageList>(std::move(pictures));
}

ImageList::ImageList(std::vector<QImage> pictures) : pictures_(std::move(pictures)) {}

rt::Variant ImageList::invoke(rt::DispId id, rt::InvokeKind kind,
                              std::span<const rt::Variant> args) {
    const rt::ContractMember* member = rt::findMember(rt::ImageListMembers, id);
    if (!member)
        rt::throwUnknownMember(QStringLiteral("Example image list"), id, kind);
    // The one member: ImageCount, read with no argument.
    rt::MemberCall(QLatin1String(member->name), kind, args)
        .expect(rt::InvokeKind::PropertyGet, 0, 0);
    return rt::Variant::i2(static_cast<std::int16_t>(pictureCount()));
}

int ImageList::pictureCount() const {
    return static_cast<int>(pictures_.size());
}

QImage ImageList::picture(int index) const {
    if (index < 0 || index >= pictureCount())
        return {};
    return pictures_[static_cast<std::size_t>(index)];
}

} // namespace example
