#include "imagelist/image_list_component.h"

#include "hosting/image_list_contract.h"
#include "hosting/runtime_error.h"
#include "hosting/stored_bytes.h"
#include "hosting/stored_images.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace controls {

namespace {

constexpr std::int32_t SupportedColourDepth = 24;

struct ExpectedSetting {
    const char* key;
    rt::VarType type;
};

constexpr std::array<ExpectedSetting, 5> ExpectedSettings{{
    {"_extentx", rt::VarType::I4},
    {"_extenty", rt::VarType::I4},
    {"colourdepth", rt::VarType::I4},
    {"size", rt::VarType::I4},
    {"images", rt::VarType::Text},
}};

[[noreturn]] void fail(const QString& what) {
    throw rt::RuntimeError(QStringLiteral("Image list: ") + what);
}

const rt::Variant& requireSetting(const rt::StoredSettings& settings, const char* key) {
    const auto expected =
        std::find_if(ExpectedSettings.begin(), ExpectedSettings.end(),
                     [key](const ExpectedSetting& e) { return std::string_view(e.key) == key; });
    for (const rt::StoredSetting& setting : settings) {
        if (setting.key != QLatin1String(key))
            continue;
        if (setting.value.type() != expected->type)
            fail(QStringLiteral("stored setting \"%1\" is %2, expected %3")
                     .arg(setting.key, setting.value.typeName(), rt::varTypeName(expected->type)));
        return setting.value;
    }
    fail(QStringLiteral("stored setting \"%1\" is missing").arg(QLatin1String(key)));
}

} // namespace

std::shared_ptr<rt::Component> ImageListComponent::create(const rt::StoredSettings& settings,
                                                          const rt::ComponentSite&) {
    // The rule every component keeps: a key given twice is refused, one it does not
    // know is passed over, so that a set written by a later version still loads.
    if (const std::optional<QString> repeated = rt::repeatedStoredKey(settings))
        fail(QStringLiteral("stored setting \"") + *repeated + QStringLiteral("\" appears twice"));
    // Every key is checked before any value is used, so the message names the key that is
    // wrong rather than a consequence of it. The extents only matter to a designer showing
    // the component; it has no area at run time.
    for (const ExpectedSetting& e : ExpectedSettings)
        requireSetting(settings, e.key);
    const std::int32_t colourDepth = requireSetting(settings, "colourdepth").toInt32();
    const std::int32_t size = requireSetting(settings, "size").toInt32();
    const QByteArray bytes =
        rt::bytesFromText(requireSetting(settings, "images"), QStringLiteral("images"));

    if (colourDepth != SupportedColourDepth)
        fail(QStringLiteral("stored setting \"colourdepth\" is %1, only %2 bits per pixel are "
                            "supported")
                 .arg(QString::number(colourDepth), QString::number(SupportedColourDepth)));
    if (size != bytes.size())
        fail(QStringLiteral("stored setting \"size\" is %1 but \"images\" holds %2 bytes")
                 .arg(QString::number(size), QString::number(bytes.size())));
    std::vector<QImage> images;
    try {
        images = rt::StoredImages::decode(bytes);
    } catch (const rt::RuntimeError& error) {
        fail(QStringLiteral("stored setting ") + error.description());
    }
    // ImageCount answers as a 16-bit number.
    if (images.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        fail(QStringLiteral("stored setting \"images\" holds %1 images, more than %2")
                 .arg(QString::number(images.size()),
                      QString::number(std::numeric_limits<std::int16_t>::max())));
    return std::make_shared<ImageListComponent>(std::move(images));
}

ImageListComponent::ImageListComponent(std::vector<QImage> images) : images_(std::move(images)) {}

QImage ImageListComponent::image(int index) const {
    if (index < 0 || index >= imageCount())
        return {};
    return images_[static_cast<std::size_t>(index)];
}

rt::Variant ImageListComponent::invoke(rt::DispId id, rt::InvokeKind kind,
                                       std::span<const rt::Variant> args) {
    if (id != rt::ImageListMember::ImageCount)
        rt::throwUnknownMember(QStringLiteral("Image list"), id, kind);
    const QString member = QStringLiteral("ImageCount");
    if (kind != rt::InvokeKind::PropertyGet)
        rt::throwWrongKind(member, kind);
    rt::requireArgumentCount(member, args, 0, 0);
    return rt::Variant::i2(static_cast<std::int16_t>(imageCount()));
}

} // namespace controls
