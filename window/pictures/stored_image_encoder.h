#pragma once

#include <QByteArray>
#include <QImage>

#include <span>

namespace pictures {

// Writes 16 x 16 images in the image list's stored layout: one 940-byte record per
// image, 24-bit colour rows and a 1-bit mask, both bottom row first, little-endian.
class StoredImageEncoder {
public:
    static constexpr int Side = 16;
    static constexpr qsizetype RecordSize = 940;

    // A pixel with alpha below one half is stored as transparent (mask bit set, colour
    // black). Throws std::invalid_argument for an image that is not 16 x 16.
    static QByteArray encode(std::span<const QImage> images);

private:
    static void appendRecord(QByteArray& out, const QImage& image);
};

} // namespace pictures
