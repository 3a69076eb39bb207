/*
 * Checks the tester's pictures against the character art behind them: the stored list images, the
 * image list component restored from them, and the icon in both its sizes. These comparisons go
 * through differenceFromArt, which looks up each symbol in the palette and gives an empty string
 * for a match, so tests assert emptiness and print the string otherwise. Two further tests hold
 * malformed art and a wrongly sized image to std::invalid_argument. The last writes an enlarged
 * sheet for viewing and asserts only that it was saved. The tests share no state and can run in
 * any order.
 */
#include "controls/imagelist/image_list_component.h"
#include "hosting/stored_images.h"
#include "window/pictures/character_art.h"
#include "window/pictures/icon_art.h"
#include "window/pictures/image_list_art.h"
#include "window/pictures/stored_image_encoder.h"
#include "window/pictures/stored_pictures.h"
#include "window/pictures/vga_palette.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QTest>

#include <stdexcept>

using pictures::CharacterArt;
using pictures::VgaPalette;

namespace {

// Gives alpha, red, green and blue as two hex digits each: opaque red is #ffff0000. The padding to
// eight digits keeps a fully transparent black readable as #00000000 instead of #0.
QString describe(QRgb pixel) {
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

// Compares an image with the art it was drawn from, pixel by pixel, against the palette
// rather than against the art's own rendering.
QString differenceFromArt(const QImage& image, const CharacterArt& art) {
    // Sizes are compared first, so that the loops below stay inside both the image and the art.
    if (image.size() != QSize(art.width(), art.height()))
        return QStringLiteral("size %1 x %2, art %3 x %4")
            .arg(image.width())
            .arg(image.height())
            .arg(art.width())
            .arg(art.height());
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            // A transparent symbol asks only for alpha 0, whatever colour lies beneath it. Any
            // other symbol must match the palette entry exactly, alpha included, so a
            // half-transparent pixel of the right colour still fails.
            const char symbol = art.symbolAt(x, y);
            const QRgb pixel = image.pixel(x, y);
            const bool match = symbol == VgaPalette::Transparent
                                   ? qAlpha(pixel) == 0
                                   : VgaPalette::colourOf(symbol) == pixel;
            // Only the first mismatch is reported, in row order from the top left.
            if (!match)
                return QStringLiteral("pixel %1,%2 is %3, art has '%4'")
                    .arg(x)
                    .arg(y)
                    .arg(describe(pixel))
                    .arg(QLatin1Char(symbol));
        }
    }
    return {};
}

// The result of mkpath is not looked at here; a folder that could not be made shows up when
// writesContactSheet fails to save.
QString artifactDirectory() {
    const QString dir = qEnvironmentVariable("TESTER_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class tst_Pictures : public QObject {
    Q_OBJECT

private slots:
    void storedImagesReadBackAsDrawn_data();
    void storedImagesReadBackAsDrawn();
    void imageListRestoresFromTheVariant();
    void iconHasBothSizesInVgaColoursWithAMask_data();
    void iconHasBothSizesInVgaColoursWithAMask();
    void artWithASlipIsRefused_data();
    void artWithASlipIsRefused();
    void encoderRefusesOtherSizes();
    void writesContactSheet();
};

// The names only label the rows in the output. The index alone picks the picture, so the names
// have to be kept in the order of imageListArt() by hand.
void tst_Pictures::storedImagesReadBackAsDrawn_data() {
    QTest::addColumn<int>("index");
    const char* names[] = {"window over grid", "page with globe",  "blue globe",
                           "padlock",          "blue-green globe", "grey card"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%d %s", i, names[i]) << i;
}

// Each row decodes all the bytes again and compares one image, so a failure names the picture and
// the others are still checked.
void tst_Pictures::storedImagesReadBackAsDrawn() {
    QFETCH(int, index);
    const QByteArray bytes = pictures::storedImageBytes();
    // The same number is given as the "size" setting in imageListRestoresFromTheVariant; if the
    // encoded length changes, both have to follow.
    QCOMPARE(bytes.size(), 5640);
    const std::vector<QImage> decoded = hosting::StoredImages::decode(bytes);
    // Must come before the indexing below, which does not check its range.
    QCOMPARE(decoded.size(), 6u);
    const CharacterArt art = pictures::imageListArt()[static_cast<std::size_t>(index)];
    const QString difference = differenceFromArt(decoded[static_cast<std::size_t>(index)], art);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Takes the path of a stored form: the images go in as a string variant among the settings, and
// the component decodes them itself. This covers the step from variant to component that
// storedImagesReadBackAsDrawn passes by.
void tst_Pictures::imageListRestoresFromTheVariant() {
    const hosting::Variant images = pictures::storedImagesVariant();
    QCOMPARE(images.typeName(), QStringLiteral("VT_BSTR"));
    const hosting::StoredSettings settings{
        {QStringLiteral("_extentx"), hosting::Variant::i4(953)},
        {QStringLiteral("_extenty"), hosting::Variant::i4(953)},
        {QStringLiteral("colourdepth"), hosting::Variant::i4(24)},
        {QStringLiteral("size"), hosting::Variant::i4(5640)},
        {QStringLiteral("images"), images},
    };
    // The cast gives null if create() returns another kind of component, hence the check before
    // the first use. The site is left at its defaults, so the list is restored here without a
    // parent window.
    const auto list = std::dynamic_pointer_cast<controls::ImageListComponent>(
        controls::ImageListComponent::create(settings, hosting::ComponentSite{}));
    QVERIFY(list);
    QCOMPARE(list->imageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const QString difference = differenceFromArt(
            list->image(i), pictures::imageListArt()[static_cast<std::size_t>(i)]);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("image %1: %2").arg(i).arg(difference)));
    }
}

void tst_Pictures::iconHasBothSizesInVgaColoursWithAMask_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
}

void tst_Pictures::iconHasBothSizesInVgaColoursWithAMask() {
    QFETCH(int, side);
    const QIcon icon = pictures::testerIcon();
    // Needed besides the pixel comparison: QIcon can scale a larger picture down to the size asked
    // for, and this tells a missing size apart from wrongly drawn art.
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    const CharacterArt art = side == 16 ? pictures::smallIconArt() : pictures::largeIconArt();
    const QString difference = differenceFromArt(image, art);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // differenceFromArt holds each pixel to a VGA colour or to full transparency; the
    // mask must also be used, and the tab must stand at the top left: the top right
    // corner, beside the tab, is see-through, the top left part of the art is not.
    QCOMPARE(qAlpha(image.pixel(side - 1, 0)), 0);
    // For side 16 this is pixel (13, 3) and the next line's is (4, 3); for side 32 they are (29,
    // 5) and (8, 5). Redrawing the tab may mean moving these points.
    QCOMPARE(qAlpha(image.pixel(side - 3, side / 8 + 1)), 0);
    QCOMPARE(qAlpha(image.pixel(side / 4, side / 8 + 1)), 255);
}

// Each row is a block of three lines with one slip in the middle line, so a check of the first
// line alone would not find it.
void tst_Pictures::artWithASlipIsRefused_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("ragged row") << QStringList{"kkk", "kk", "kkk"};
    QTest::newRow("no such ink") << QStringList{"kkk", "kzk", "kkk"};
    QTest::newRow("blank is not transparent") << QStringList{"kkk", "k k", "kkk"};
}

// The art is built from bare pointers, so storage has to own the bytes for as long as the pointers
// are used.
void tst_Pictures::artWithASlipIsRefused() {
    QFETCH(QStringList, rows);
    std::vector<QByteArray> storage;
    std::vector<const char*> pointers;
    for (const QString& row : rows)
        storage.push_back(row.toLatin1());
    for (const QByteArray& row : storage)
        pointers.push_back(row.constData());
    // Construction and drawing stand in one expression: the test accepts the refusal from either
    // and does not say which of them has to throw.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CharacterArt(pointers).toImage());
}

// One pixel row short of 16 x 16. The image's pixels are never set, so the refusal has to rest on
// the size and not on the contents.
void tst_Pictures::encoderRefusesOtherSizes() {
    const std::vector<QImage> images{QImage(16, 15, QImage::Format_ARGB32)};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pictures::StoredImageEncoder::encode(images));
}

// A contact sheet at eight times the size, for a person to look at: the six list images
// on the top row, the two icon sizes below.
void tst_Pictures::writesContactSheet() {
    constexpr int Scale = 8;
    constexpr int Gap = 8;
    const std::vector<QImage> images = hosting::StoredImages::decode(pictures::storedImageBytes());
    const QIcon icon = pictures::testerIcon();
    // With 16 * 8 = 128 for a small picture, the sheet is 6 * 136 + 8 = 824 wide and 128 + 256 +
    // 24 = 408 high.
    QImage sheet(6 * (16 * Scale + Gap) + Gap, 16 * Scale + 32 * Scale + 3 * Gap,
                 QImage::Format_ARGB32_Premultiplied);
    // An opaque grey ground, so that the transparent parts of the pictures show up as such.
    sheet.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter painter(&sheet);
    // Each picture is 136 further right than the one before: the third starts at 8 + 2 * 136 =
    // 280. Smooth scaling is not switched on, so the enlarged pixels keep hard edges.
    for (std::size_t i = 0; i < images.size(); ++i)
        painter.drawImage(
            QRect(Gap + static_cast<int>(i) * (16 * Scale + Gap), Gap, 16 * Scale, 16 * Scale),
            images[i]);
    // 128 + 16 = 144, one gap below the top row; the large icon then ends at 400, which leaves a
    // gap at the bottom.
    const int iconTop = 16 * Scale + 2 * Gap;
    painter.drawPixmap(QRect(Gap, iconTop, 16 * Scale, 16 * Scale), icon.pixmap(16));
    painter.drawPixmap(QRect(2 * Gap + 16 * Scale, iconTop, 32 * Scale, 32 * Scale),
                       icon.pixmap(32));
    // Painting is ended explicitly so that the sheet is finished before it is saved.
    painter.end();
    // The name is fixed, so each run replaces the sheet of the one before in the same folder.
    const QString path = QDir(artifactDirectory()).filePath(QStringLiteral("pictures.png"));
    QVERIFY2(sheet.save(path), qPrintable(path));
    qInfo("contact sheet: %s", qPrintable(path));
}

// The icon tests use QPixmap, which needs a GUI application object; this macro creates one before
// the tests run.
QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
