#include "window/pictures/stored_image_encoder.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace pictures {

namespace {

constexpr int ColourRowBytes = StoredImageEncoder::Side * 3;
constexpr int MaskRowBytes = 4;

// Writes little-endian fields into a record's bytes, which the record sized in full
// beforehand: appending byte by byte was most of the encoding, and it runs at every start.
class RecordWriter {
public:
    explicit RecordWriter(char* at) : at_(at) {}

    void byte(std::uint8_t value) { *at_++ = static_cast<char>(value); }
    void u16(std::uint16_t value) { put(value); }
    void u32(std::uint32_t value) { put(value); }
    void text(const char* letters, int count) {
        std::memcpy(at_, letters, std::size_t(count));
        at_ += count;
    }
    void zeros(int count) {
        std::memset(at_, 0, std::size_t(count));
        at_ += count;
    }
    const char* position() const { return at_; }

private:
    template <typename T> void put(T value) {
        qToLittleEndian(value, at_);
        at_ += sizeof(T);
    }

    char* at_;
};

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
    out.resize(start + RecordSize);
    RecordWriter w(out.data() + start);

    w.u32(1);
    w.u32(8);
    w.u32(8);
    w.text("PR", 2);
    w.u16(0);
    w.u32(Side);
    w.u32(Side);
    w.u32(ColourRowBytes);
    w.u16(1);
    w.u16(24);
    w.u32(0);
    const auto row = [&argb](int y) {
        return reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    };
    for (int y = Side - 1; y >= 0; --y) {
        const QRgb* pixels = row(y);
        for (int x = 0; x < Side; ++x) {
            const QRgb pixel = isTransparent(pixels[x]) ? 0 : pixels[x];
            w.byte(static_cast<std::uint8_t>(qBlue(pixel)));
            w.byte(static_cast<std::uint8_t>(qGreen(pixel)));
            w.byte(static_cast<std::uint8_t>(qRed(pixel)));
        }
    }
    w.zeros(ColourRowBytes);

    w.u32(0);
    w.u32(Side);
    w.u32(Side);
    w.u32(2);
    w.u16(1);
    w.u16(1);
    w.u32(0);
    for (int y = Side - 1; y >= 0; --y) {
        const QRgb* pixels = row(y);
        std::uint16_t bits = 0;
        for (int x = 0; x < Side; ++x)
            if (isTransparent(pixels[x]))
                bits |= static_cast<std::uint16_t>(0x8000 >> x);
        // The leftmost pixels go in the first byte, most significant bit first.
        w.byte(static_cast<std::uint8_t>(bits >> 8));
        w.byte(static_cast<std::uint8_t>(bits & 0xff));
        w.zeros(MaskRowBytes - 2);
    }
    Q_ASSERT(w.position() == out.constData() + start + RecordSize);
}

} // namespace pictures
