/*
 * Stands in for an image list with a fixed set of pictures: invoke() answers a read of the image
 * count, and picture() paints a plain square for an index, or returns a null image outside the
 * range.
 */
#include "colour_swatches.h"

#include "hosting/image_list_contract.h"
#include "hosting/runtime_error.h"

namespace conformance {

namespace {

constexpr int PictureSide = 16;

} // namespace

// The index is not checked here; it must lie from 0 to Count - 1, as picture() makes sure before
// it calls.
QRgb ColourSwatches::colour(int index) {
    static constexpr QRgb colours[Count] = {0xffd0207a, 0xff20a0d0, 0xff7ad020,
                                            0xffd07a20, 0xff7a20d0, 0xff20d07a};
    return colours[index];
}

hosting::Variant ColourSwatches::invoke(hosting::DispId id, hosting::InvokeKind kind,
                                        std::span<const hosting::Variant> args) {
    if (id == hosting::ImageListMember::ImageCount && kind == hosting::InvokeKind::PropertyGet &&
        args.empty())
        return hosting::Variant::i2(Count);
    // The id is shown as eight hex digits, so 26 reads "0000001a".
    throw hosting::RuntimeError(QStringLiteral("The suite's image list has no member %1")
                                    .arg(quint32(id), 8, 16, QLatin1Char('0')));
}

QImage ColourSwatches::picture(int index) const {
    if (index < 0 || index >= Count)
        return {};
    QImage square(PictureSide, PictureSide, QImage::Format_ARGB32_Premultiplied);
    square.fill(colour(index));
    return square;
}

} // namespace conformance
