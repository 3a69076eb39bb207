/*
 * Restores a fixed set of images from stored settings and serves them by index and by count.
 * create reads the settings, checks them against each other, decodes the image bytes and only then
 * builds the component, so a failure leaves no half-made list behind. After construction the image
 * vector does not change; image reads from it directly, while late-bound callers reach only the
 * count, through invoke.
 */
#include "imagelist/image_list_component.h"

#include "hosting/image_list_contract.h"
#include "hosting/member_call.h"
#include "hosting/runtime_error.h"
#include "hosting/stored_images.h"
#include "hosting/stored_settings_reader.h"

#include <limits>

namespace controls {

namespace {

constexpr std::int32_t SupportedColourDepth = 24;

} // namespace

std::shared_ptr<hosting::Component>
ImageListComponent::create(const hosting::StoredSettings& settings, const hosting::ComponentSite&) {
    const hosting::StoredSettingsReader stored(QStringLiteral("Image list"), settings);
    // Every key is checked before any value is used, so the message names the key that is
    // wrong rather than a consequence of it. The extents only matter to a designer showing
    // the component; it has no area at run time.
    stored.whole(QStringLiteral("_extentx"));
    // Both extents are read only for the check, and their values are dropped.
    stored.whole(QStringLiteral("_extenty"));
    const std::int32_t colourDepth = stored.whole(QStringLiteral("colourdepth"));
    const std::int32_t size = stored.whole(QStringLiteral("size"));
    const QByteArray bytes = stored.bytes(QStringLiteral("images"));

    if (colourDepth != SupportedColourDepth)
        stored.fail(QStringLiteral("colourdepth"),
                    QStringLiteral("is %1, only %2 bits per pixel are supported")
                        .arg(QString::number(colourDepth), QString::number(SupportedColourDepth)));
    // The stored size must equal the number of bytes read. A size of 10 beside 12 bytes is refused
    // here, before the decoder sees the data.
    if (size != bytes.size())
        stored.fail(QStringLiteral("size"),
                    QStringLiteral("is %1 but \"images\" holds %2 bytes")
                        .arg(QString::number(size), QString::number(bytes.size())));
    std::vector<QImage> images;
    try {
        images = hosting::StoredImages::decode(bytes);
    } catch (const hosting::RuntimeError& error) {
        // The decoder's description is kept and prefixed, so the message says which component
        // failed as well as what was wrong in the data.
        throw hosting::RuntimeError(QStringLiteral("Image list: stored setting ") +
                                    error.description());
    }
#ifdef PLANTED_FAULT_PICTURES_REVERSED
    std::reverse(images.begin(), images.end());
#endif
    // With none of the macros below defined the loop body is empty, which is why the variable is
    // marked as possibly unused.
    for ([[maybe_unused]] QImage& image : images) {
#ifdef PLANTED_FAULT_CHANNELS_SWAPPED
        image = image.rgbSwapped();
#endif
#ifdef PLANTED_FAULT_ROWS_NOT_FLIPPED
        image = image.mirrored(false, true);
#endif
#ifdef PLANTED_FAULT_MASK_IGNORED
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 0)
                    image.setPixel(x, y, qRgb(0, 0, 0));
#endif
    }
    // ImageCount answers as a 16-bit number.
    if (images.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        stored.fail(QStringLiteral("images"),
                    QStringLiteral("holds %1 images, more than %2")
                        .arg(QString::number(images.size()),
                             QString::number(std::numeric_limits<std::int16_t>::max())));
    return std::make_shared<ImageListComponent>(std::move(images));
}

ImageListComponent::ImageListComponent(std::vector<QImage> images) : images_(std::move(images)) {}

QImage ImageListComponent::image(int index) const {
    // The bounds are tested before the cast to an unsigned index, where -1 would become a huge
    // position.
    if (index < 0 || index >= imageCount())
        return {};
    return images_[static_cast<std::size_t>(index)];
}

hosting::Variant ImageListComponent::invoke(hosting::DispId id, hosting::InvokeKind kind,
                                            std::span<const hosting::Variant> args) {
    // The id is checked first, so an unknown member is reported as such whatever its kind or
    // arguments.
    if (id != hosting::ImageListMember::ImageCount)
        hosting::throwUnknownMember(QStringLiteral("Image list"), id, kind);
    hosting::MemberCall(QStringLiteral("ImageCount"), kind, args)
        .expect(hosting::InvokeKind::PropertyGet, 0, 0);
    // create refuses more than 32767 images, so the cast keeps the count of any list it built.
    return hosting::Variant::i2(static_cast<std::int16_t>(imageCount()));
}

} // namespace controls
