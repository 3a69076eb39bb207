/*
 * Decodes a run of fixed-size image records into square QImages. The input is first checked to be
 * a whole number of records; then each record has its header fields and padding compared with the
 * values known for the format before its pixels are read. The first difference throws a
 * RuntimeError that gives the record and the byte position, so the caller gets either the complete
 * list of images or none.
 */
#include "hosting/stored_images.h"

#include "hosting/runtime_error.h"

#include <array>
#include <cstdint>

namespace hosting {

namespace {

constexpr int Side = StoredImages::ImageSide;
// 16 pixels of 3 bytes each; such a row needs no filling up to a multiple of 4.
constexpr std::size_t ColourRowBytes = 48;
// The offsets depend on one another: 16 rows of 48 bytes from 36 end at 804, and 48 bytes of
// padding from there end at 852, where the mask header starts.
constexpr std::size_t ColourPixelsAt = 36;
constexpr std::size_t ColourPaddingAt = 804;
constexpr std::size_t ColourPaddingBytes = 48;
// Of the 4 bytes in a mask row the first 2 hold 16 pixel bits; the other 2 are padding that must
// be zero.
constexpr std::size_t MaskRowBytes = 4;
constexpr std::size_t MaskPixelBytes = 2;
constexpr std::size_t MaskAt = 876;

// One header value at a fixed offset in the record, with the name that a fault message gives it.
struct Field {
    std::size_t offset;
    std::size_t width; // 2 or 4 bytes
    std::uint32_t expected;
    const char* name;
    bool shownInHex = false;
};

// Every record repeats these header values; only its pixels and mask differ.
constexpr std::array<Field, 17> HeaderFields{{
    {0, 4, 1, "record version"},
    {4, 4, 8, "colour header word"},
    {8, 4, 8, "mask header word"},
    {12, 4, 'P' | ('R' << 8), "signature", true},
    {16, 4, Side, "colour width"},
    {20, 4, Side, "colour height"},
    {24, 4, ColourRowBytes, "colour bytes per row"},
    {28, 2, 1, "colour planes"},
    {30, 2, 24, "colour bits per pixel"},
    {32, 4, 0, "colour reserved word"},
    {852, 4, 0, "mask leading word"},
    {856, 4, Side, "mask width"},
    {860, 4, Side, "mask height"},
    {864, 4, MaskPixelBytes, "mask bytes per row"},
    {868, 2, 1, "mask planes"},
    {870, 2, 1, "mask bits per pixel"},
    {872, 4, 0, "mask reserved word"},
}};

std::uint8_t byteAt(QByteArrayView record, std::size_t offset) {
    return static_cast<std::uint8_t>(record[static_cast<qsizetype>(offset)]);
}

std::uint32_t littleEndian(QByteArrayView record, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    // Goes from the highest byte down, so the first byte ends up lowest: 18 00 in hex with width 2
    // gives 0x0018, which is 24. The test before the decrement lets the unsigned index stop at 0.
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8) | byteAt(record, offset + i);
    return value;
}

// Gives the position within the record and within the whole input. The text in what goes in last,
// so a place marker in it would not be filled by the numbers.
[[noreturn]] void throwFault(std::size_t index, std::size_t offset, const QString& what) {
    throw RuntimeError(QStringLiteral("\"images\" record %1, offset %2 (byte %3): %4")
                           .arg(index)
                           .arg(offset)
                           .arg(index * StoredImages::RecordSize + offset)
                           .arg(what));
}

void requireZeros(QByteArrayView record, std::size_t index, std::size_t from, std::size_t count,
                  const char* name) {
    for (std::size_t offset = from; offset < from + count; ++offset)
        if (byteAt(record, offset) != 0)
            throwFault(index, offset,
                       QStringLiteral("%1 holds %2, expected 0")
                           .arg(QLatin1String(name))
                           .arg(byteAt(record, offset)));
}

} // namespace

std::vector<QImage> StoredImages::decode(QByteArrayView bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    // Empty input passes this check and gives an empty list.
    if (size % RecordSize != 0)
        throw RuntimeError(
            QStringLiteral("\"images\" holds %1 bytes, not a whole number of %2-byte records "
                           "(record %3 is cut at %4 bytes)")
                .arg(size)
                .arg(RecordSize)
                .arg(size / RecordSize)
                .arg(size % RecordSize));
    std::vector<QImage> images;
    images.reserve(size / RecordSize);
    for (std::size_t index = 0; index < size / RecordSize; ++index)
        images.push_back(decodeRecord(bytes.sliced(static_cast<qsizetype>(index * RecordSize),
                                                   static_cast<qsizetype>(RecordSize)),
                                      index));
    return images;
}

QImage StoredImages::decodeRecord(QByteArrayView record, std::size_t index) {
    // The fields are checked in table order, so a record with several faults reports the first one
    // listed.
    for (const Field& field : HeaderFields) {
        const std::uint32_t found = littleEndian(record, field.offset, field.width);
        if (found == field.expected)
            continue;
        const auto shown = [&field](std::uint32_t value) {
            return field.shownInHex ? QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'))
                                    : QString::number(value);
        };
        throwFault(index, field.offset,
                   QStringLiteral("%1 is %2, expected %3")
                       .arg(QLatin1String(field.name), shown(found), shown(field.expected)));
    }
    requireZeros(record, index, ColourPaddingAt, ColourPaddingBytes, "colour padding");
    // Skips the 2 pixel bytes of each row; for row 0 the bytes checked are 878 and 879.
    for (int row = 0; row < Side; ++row)
        requireZeros(record, index, MaskAt + row * MaskRowBytes + MaskPixelBytes,
                     MaskRowBytes - MaskPixelBytes, "mask row padding");

    // Pixels are either fully opaque or 0, so the premultiplied format holds the same numbers as
    // plain ARGB would.
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Side; ++y) {
        // Rows are stored bottom first.
        const std::size_t storedRow = static_cast<std::size_t>(Side - 1 - y);
        // For y = 0 the stored row is 15, so the colours start at 36 + 15 * 48 = 756 and the mask
        // bits at 876 + 15 * 4 = 936.
        const std::size_t colourRow = ColourPixelsAt + storedRow * ColourRowBytes;
        const std::size_t maskRow = MaskAt + storedRow * MaskRowBytes;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Side; ++x) {
            const std::uint8_t maskByte = byteAt(record, maskRow + static_cast<std::size_t>(x / 8));
            // The leftmost pixel is the highest bit: x = 10 looks at byte 1 with 0x80 >> 2, which
            // is 0x20. A set bit means transparent.
            const bool transparent = (maskByte & (0x80 >> (x % 8))) != 0;
            const std::size_t pixel = colourRow + static_cast<std::size_t>(x) * 3;
            // Colours are stored blue, green, red, while qRgb takes red first. The stored colour
            // under a transparent pixel is dropped.
            line[x] = transparent ? 0
                                  : qRgb(byteAt(record, pixel + 2), byteAt(record, pixel + 1),
                                         byteAt(record, pixel));
        }
    }
    return image;
}

} // namespace hosting
