#include "window/pictures/stored_image_encoder.h"

#include <cstdint>
#include <stdexcept>

namespace pictures {

namespace {

constexpr int ColourRowBytes = StoredImageEncoder::Side * 3;
constexpr int MaskRowBytes = 4;

void appendU32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

void appendU16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>(value >> 8));
}

bool isTransparent(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

} // namespace

QByteArray StoredImageEncoder::encode(std::span<const QImage> images) {
    QByteArray out;
    out.reserve(RecordSize * static_cast<qsizetype>(images.size()));
    for (const QImage& image : images)
        appendRecord(out, image);
    return out;
}

void StoredImageEncoder::appendRecord(QByteArray& out, const QImage& image) {
    if (image.width() != Side || image.height() != Side)
        throw std::invalid_argument("stored images are 16 x 16 pixels");
    // Straight alpha, so that a half-covered pixel keeps its colour rather than a
    // premultiplied, darkened one.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const qsizetype start = out.size();

    appendU32(out, 1);
    appendU32(out, 8);
    appendU32(out, 8);
    out.append("PR", 2);
    appendU16(out, 0);
    appendU32(out, Side);
    appendU32(out, Side);
    appendU32(out, ColourRowBytes);
    appendU16(out, 1);
    appendU16(out, 24);
    appendU32(out, 0);
    for (int y = Side - 1; y >= 0; --y) {
        for (int x = 0; x < Side; ++x) {
            const QRgb pixel = isTransparent(argb.pixel(x, y)) ? 0 : argb.pixel(x, y);
            out.append(static_cast<char>(qBlue(pixel)));
            out.append(static_cast<char>(qGreen(pixel)));
            out.append(static_cast<char>(qRed(pixel)));
        }
    }
    out.append(ColourRowBytes, '\0');

    appendU32(out, 0);
    appendU32(out, Side);
    appendU32(out, Side);
    appendU32(out, 2);
    appendU16(out, 1);
    appendU16(out, 1);
    appendU32(out, 0);
    for (int y = Side - 1; y >= 0; --y) {
        std::uint16_t bits = 0;
        for (int x = 0; x < Side; ++x)
            if (isTransparent(argb.pixel(x, y)))
                bits |= static_cast<std::uint16_t>(0x8000 >> x);
        // The leftmost pixels go in the first byte, most significant bit first.
        out.append(static_cast<char>(bits >> 8));
        out.append(static_cast<char>(bits & 0xff));
        appendU16(out, 0);
    }
    Q_ASSERT(out.size() - start == RecordSize);
    (void)start;
}

} // namespace pictures
