/*
 * Decodes one stored record into an ARGB image by computing each pixel's byte offsets, with no
 * header read.
 */
#include "stored_record_reader.h"

namespace conformance {

namespace {

constexpr int Side = 16;
constexpr qsizetype RecordBytes = 940;
constexpr qsizetype ColourAt = 36;
constexpr qsizetype ColourRowBytes = Side * 3;
// The 16 mask rows of 4 bytes end the record: 876 + 64 = 940.
constexpr qsizetype MaskAt = 876;
constexpr qsizetype MaskRowBytes = 4;

} // namespace

QImage storedRecordPicture(QByteArrayView records, int index) {
    const qsizetype base = qsizetype(index) * RecordBytes;
    if (index < 0 || base + RecordBytes > records.size())
        return {};
    const auto byte = [&](qsizetype offset) { return quint8(records[base + offset]); };
    QImage picture(Side, Side, QImage::Format_ARGB32);
    for (int y = 0; y < Side; ++y) {
        // For y = 0 and x = 9 the stored row is 15: the mask bit is 0x40 of byte 937, the colour
        // starts at byte 783.
        const int storedRow = Side - 1 - y;
        for (int x = 0; x < Side; ++x) {
            const quint8 mask = byte(MaskAt + storedRow * MaskRowBytes + x / 8);
            const bool transparent = mask & (0x80 >> (x % 8));
            const qsizetype colour = ColourAt + storedRow * ColourRowBytes + x * 3;
            picture.setPixel(
                x, y, transparent ? 0u : qRgb(byte(colour + 2), byte(colour + 1), byte(colour)));
        }
    }
    return picture;
}

} // namespace conformance
