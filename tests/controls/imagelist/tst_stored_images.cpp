/*
 * Checks StoredImages::decode() against records written by the builder. One half damages a set of
 * six in one place and expects an error naming the record, the offset in it and the field; the
 * other half decodes intact records and compares size, format, pixels and order. Records are
 * counted from 0 and are 940 bytes long, so byte n of record k lies at k * 940 + n.
 */
#include "hosting/runtime_error.h"
#include "hosting/stored_images.h"
#include "stored_record_builder.h"

#include <QTest>

namespace srb = stored_record_builder;
using hosting::StoredImages;

namespace {

// Returns the error's description, or an empty string if the bytes were decoded. The images
// themselves are dropped.
QString decodeFailure(const QByteArray& bytes) {
    try {
        StoredImages::decode(bytes);
    } catch (const hosting::RuntimeError& error) {
        return error.description();
    }
    return {};
}

// One header field and a value it must not have. The offset counts from the start of the record,
// the width is 2 or 4 bytes, and the name doubles as the row's name and as text the error must
// contain.
struct HeaderField {
    const char* name;
    qsizetype offset;
    int width;
    quint32 wrongValue;
};

// One wrong value per field, each one a plausible slip: an off-by-one, a 32-bit depth,
// a neighbour's value.
constexpr HeaderField HeaderFields[] = {
    {"record version", 0, 4, 2},
    {"colour header word", 4, 4, 9},
    {"mask header word", 8, 4, 0},
    {"signature", 12, 4, 'P' | ('S' << 8)},
    {"colour width", 16, 4, 32},
    {"colour height", 20, 4, 15},
    {"colour bytes per row", 24, 4, 64},
    {"colour planes", 28, 2, 0},
    {"colour bits per pixel", 30, 2, 32},
    {"colour reserved word", 32, 4, 1},
    {"mask leading word", 852, 4, 5},
    {"mask width", 856, 4, 8},
    {"mask height", 860, 4, 17},
    {"mask bytes per row", 864, 4, 4},
    {"mask planes", 868, 2, 2},
    {"mask bits per pixel", 870, 2, 24},
    {"mask reserved word", 872, 4, 0x100},
};

} // namespace

// Needed to pass the mask function through a test data column.
Q_DECLARE_METATYPE(srb::TransparentAt)

class tst_StoredImages : public QObject {
    Q_OBJECT

private slots:
    void rejectsDamagedSets_data();
    void rejectsDamagedSets();
    void decodesPixels_data();
    void decodesPixels();
    void decodesEveryRecordInOrder();
};

void tst_StoredImages::rejectsDamagedSets_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messageParts");

    const QByteArray six = srb::records(6);
    // 5639 = 5 * 940 + 939, so the first five records are whole and record 5 lacks its last byte.
    QTest::newRow("one byte short") << six.first(5639) << QStringList{"5639 bytes", "record 5"};
    // 3 * 940 + 100 = 2920: three whole records and 100 bytes of the fourth, which is record 3.
    QTest::newRow("cut inside record 3")
        << six.first(3 * 940 + 100) << QStringList{"2920 bytes", "record 3", "100 bytes"};
    QTest::newRow("one byte over")
        << six + QByteArray(1, '\0') << QStringList{"5641 bytes", "record 6", "1 bytes"};
    // The length now fits seven records, so the length alone gives nothing away. Record 6 fails on
    // its first field, a version of 0 where 1 is expected.
    QTest::newRow("a whole record of zeros over")
        << six + QByteArray(940, '\0') << QStringList{"record 6", "offset 0", "record version"};

    // Faults go in record 2, so that the message has to say which record it was.
    for (const HeaderField& field : HeaderFields) {
        // Starts again from the intact set, so every row has a single fault.
        QByteArray bytes = six;
        if (field.width == 2)
            srb::setU16(bytes, 2 * 940 + field.offset, static_cast<quint16>(field.wrongValue));
        else
            srb::setU32(bytes, 2 * 940 + field.offset, field.wrongValue);
        QTest::newRow(field.name) << bytes
                                  << QStringList{"record 2",
                                                 QStringLiteral("offset %1").arg(field.offset),
                                                 QString::fromLatin1(field.name)};
    }

    QByteArray colourPadding = six;
    // The colours take 36 + 16 * 48 = 804 bytes. The 48 bytes after them, up to the mask's leading
    // word at 852, must be zero; 804 + 47 = 851 is the last of them.
    colourPadding[4 * 940 + 804 + 47] = 1;
    QTest::newRow("colour padding not zero")
        << colourPadding << QStringList{"record 4", "offset 851", "colour padding"};
    QByteArray maskPadding = six;
    // A mask row has four bytes, but 16 pixels use two; the others are padding. 876 + 15 * 4 + 3 =
    // 939 is the last byte of the record, here in record 1.
    maskPadding[940 + 876 + 15 * 4 + 3] = '\x80';
    QTest::newRow("mask row padding not zero")
        << maskPadding << QStringList{"record 1", "offset 939", "mask row padding"};
}

void tst_StoredImages::rejectsDamagedSets() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messageParts);
    const QString message = decodeFailure(bytes);
    QVERIFY2(!message.isEmpty(), "decoding succeeded");
    for (const QString& part : messageParts)
        QVERIFY2(message.contains(part),
                 qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(message, part)));
}

// The patterns are chosen so that a mask read with its bits, bytes or rows in the wrong order
// gives a different picture.
void tst_StoredImages::decodesPixels_data() {
    QTest::addColumn<srb::TransparentAt>("transparent");
    using T = srb::TransparentAt;
    QTest::newRow("opaque") << T([](int, int) { return false; });
    QTest::newRow("all transparent") << T([](int, int) { return true; });
    QTest::newRow("checkerboard") << T([](int x, int y) { return (x + y) % 2 == 0; });
    QTest::newRow("left byte only") << T([](int x, int) { return x < 8; });
    // Sets the highest and lowest bit of both mask bytes, 0x81 each, where a shift by one would
    // show.
    QTest::newRow("ends of both bytes")
        << T([](int x, int) { return x == 0 || x == 7 || x == 8 || x == 15; });
    // The top row is stored last, so a decoder that forgets to flip the mask makes the bottom row
    // transparent.
    QTest::newRow("top row only") << T([](int, int y) { return y == 0; });
    // Lopsided in both directions: stored row 2, second byte, bit 0x02. A mirrored read puts the
    // hole elsewhere.
    QTest::newRow("one pixel near the bottom right")
        << T([](int x, int y) { return x == 14 && y == 13; });
}

void tst_StoredImages::decodesPixels() {
    QFETCH(srb::TransparentAt, transparent);
    const std::vector<QImage> images =
        StoredImages::decode(srb::record(srb::distinctColour, transparent));
    // Must come before front(), which has no meaning on an empty vector.
    QCOMPARE(images.size(), 1u);
    const QImage& image = images.front();
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The builder stores a colour under transparent pixels too, but the decoder has to
            // return 0 there, not that colour with zero alpha.
            const QRgb expected = transparent(x, y) ? 0 : srb::distinctColour(x, y);
            // Compared by hand instead of with QCOMPARE, so that a failure names the pixel and
            // prints both colours in hex.
            if (image.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3, expected #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(expected, 8, 16, QLatin1Char('0'))));
        }
    }
}

void tst_StoredImages::decodesEveryRecordInOrder() {
    // Six records give the blues 0, 40, 80, 120, 160 and 200, all within a byte, so a swapped or
    // repeated record shows.
    const std::vector<QImage> images = StoredImages::decode(srb::records(6));
    QCOMPARE(images.size(), 6u);
    // records() gives record k the blue k * 40.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(qBlue(images[static_cast<std::size_t>(k)].pixel(3, 3)), k * 40);
}

QTEST_GUILESS_MAIN(tst_StoredImages)
#include "tst_stored_images.moc"
