#include "image_list.h"

#include <hosting/image_list_contract.h>
#include <hosting/member_call.h>
#include <hosting/stored_images.h>
#include <hosting/stored_settings_reader.h>

#include <limits>

namespace example {

std::shared_ptr<ImageList> ImageList::create(const hosting::StoredSettings& settings) {
    // The reader refuses a key given twice, and a missing or mistyped one, naming it; the
    // keys this list does not use (the extents, the colour depth, the size) pass over.
    const hosting::StoredSettingsReader stored(QStringLiteral("Example image list"), settings);
    std::vector<QImage> pictures =
        hosting::StoredImages::decode(stored.bytes(QStringLiteral("images")));
    // ImageCount answers as a 16-bit number.
    if (pictures.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        stored.fail(QStringLiteral("images"), QStringLiteral("holds too many images"));
    return std::make_shared<ImageList>(std::move(pictures));
}

ImageList::ImageList(std::vector<QImage> pictures) : pictures_(std::move(pictures)) {}

hosting::Variant ImageList::invoke(hosting::DispId id, hosting::InvokeKind kind,
                                   std::span<const hosting::Variant> args) {
    const hosting::ContractMember* member = hosting::findMember(hosting::ImageListMembers, id);
    if (!member)
        hosting::throwUnknownMember(QStringLiteral("Example image list"), id, kind);
    // The one member: ImageCount, read with no argument.
    hosting::MemberCall(QLatin1String(member->name), kind, args)
        .expect(hosting::InvokeKind::PropertyGet, 0, 0);
    return hosting::Variant::i2(static_cast<std::int16_t>(pictureCount()));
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
