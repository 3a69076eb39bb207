#include "image_list.h"

#include <hosting/image_list_contract.h>
#include <hosting/runtime_error.h>
#include <hosting/stored_bytes.h>
#include <hosting/stored_images.h>

#include <limits>

namespace example {

namespace {

const QString Images = QStringLiteral("images");

} // namespace

std::shared_ptr<ImageList> ImageList::create(const rt::StoredSettings& settings) {
    // A key given twice is refused; the keys this list does not use (the extents, the
    // colour depth, the size) are passed over.
    if (const std::optional<QString> repeated = rt::repeatedStoredKey(settings))
        throw rt::RuntimeError(QStringLiteral("Example image list: stored setting \"") + *repeated +
                               QStringLiteral("\" appears twice"));
    for (const rt::StoredSetting& setting : settings) {
        if (setting.key != Images)
            continue;
        std::vector<QImage> pictures =
            rt::StoredImages::decode(rt::bytesFromText(setting.value, Images));
        // ImageCount answers as a 16-bit number.
        if (pictures.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
            throw rt::RuntimeError(QStringLiteral("Example image list: too many images"));
        return std::make_shared<ImageList>(std::move(pictures));
    }
    throw rt::RuntimeError(QStringLiteral("Example image list: stored setting \"images\" is "
                                          "missing"));
}

ImageList::ImageList(std::vector<QImage> pictures) : pictures_(std::move(pictures)) {}

rt::Variant ImageList::invoke(rt::DispId id, rt::InvokeKind kind,
                              std::span<const rt::Variant> args) {
    const rt::ContractMember* member = rt::findMember(rt::ImageListMembers, id);
    if (!member)
        rt::throwUnknownMember(QStringLiteral("Example image list"), id, kind);
    const QString name = QLatin1String(member->name);
    if (kind != rt::InvokeKind::PropertyGet)
        rt::throwWrongKind(name, kind);
    rt::requireArgumentCount(name, args, 0, 0);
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
