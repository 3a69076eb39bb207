/*
 * Builds 940-byte image records for the tests: record() writes the header fields, then one colour
 * and one mask bit for every pixel, and records() joins several. Numbers go through setU32 and
 * setU16, low byte first. Colours start at offset 36 and the mask at 876.
 */
#include "stored_record_builder.h"

namespace stored_record_builder {

// The largest values, 241, 242 and 123, fit a channel.
QRgb distinctColour(int x, int y) {
    return qRgb(x * 16 + 1, y * 16 + 2, (x ^ y) * 8 + 3);
}

void setU16(QByteArray& bytes, qsizetype offset, quint16 value) {
    bytes[offset] = static_cast<char>(value & 0xff);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

void setU32(QByteArray& bytes, qsizetype offset, quint32 value) {
    setU16(bytes, offset, static_cast<quint16>(value & 0xffff));
    setU16(bytes, offset + 2, static_cast<quint16>(value >> 16));
}

QByteArray record(const ColourAt& colour, const TransparentAt& transparent) {
    QByteArray r(RecordSize, '\0');
    setU32(r, 0, 1);
    setU32(r, 4, 8);
    setU32(r, 8, 8);
    r[12] = 'P';
    r[13] = 'R';
    setU32(r, 16, 16);
    setU32(r, 20, 16);
    setU32(r, 24, 48);
    setU16(r, 28, 1);
    setU16(r, 30, 24);
    setU32(r, 856, 16);
    setU32(r, 860, 16);
    setU32(r, 864, 2);
    setU16(r, 868, 1);
    setU16(r, 870, 1);
    for (int y = 0; y < Side; ++y) {
        // Rows are stored bottom first: y = 0 goes to stored row 15.
        const qsizetype storedRow = Side - 1 - y;
        for (int x = 0; x < Side; ++x) {
            const QRgb c = colour(x, y);
            const qsizetype at = 36 + storedRow * 48 + x * 3;
            r[at] = static_cast<char>(qBlue(c));
            r[at + 1] = static_cast<char>(qGreen(c));
            r[at + 2] = static_cast<char>(qRed(c));
            if (transparent(x, y)) {
                // The leftmost pixel is the highest bit. For x = 14, y = 13 this is byte 876 + 8 +
                // 1 = 885, bit 0x02.
                const qsizetype maskByte = 876 + storedRow * 4 + x / 8;
                r[maskByte] =
                    static_cast<char>(static_cast<uchar>(r[maskByte]) | (0x80 >> (x % 8)));
            }
        }
    }
    return r;
}

QByteArray records(int count) {
    QByteArray all;
    for (int k = 0; k < count; ++k)
        all += record([k](int x, int y) { return qRgb(x * 16, y * 16, k * 40); });
    return all;
}

} // namespace stored_record_builder
