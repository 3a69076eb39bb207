// Pictures of the strip for a person to look at, with the tester's six stored images
// and the strip's stored font: every style combination at each alignment at device
// pixel ratios 1, 1.5 and 2, and one sheet per edge that puts the strip beside Qt's
// QTabWidget in Fusion with the same tabs. Each picture is checked to show its tabs.
#include "tab_strip_fixture.h"

#include "controls/imagelist/image_list_component.h"
#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/tab_strip_contract.h"
#include "window/frm_tab_test_description.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

using namespace controls;

namespace {

QString galleryDir() {
    // qgetenv gives an empty array for an unset variable and for an empty one, so both fall back
    // to the temporary directory.
    const QByteArray artifacts = qgetenv("TESTER_ARTIFACTS");
    const QString root = artifacts.isEmpty()
                             ? QDir::tempPath() + QStringLiteral("/tester-artifacts")
                             : QString::fromLocal8Bit(artifacts);
    return root + QStringLiteral("/gallery");
}

// Both tables are indexed by the alignment number, 0 to 3, so their order must stay top, left,
// bottom, right.
const char* const alignNames[] = {"top", "left", "bottom", "right"};
const QTabWidget::TabPosition tabPositions[] = {QTabWidget::North, QTabWidget::West,
                                                QTabWidget::South, QTabWidget::East};

// create hands back a general component, and the cast recovers the image list type, whose image()
// the QTabWidget sheet needs.
std::shared_ptr<ImageListComponent> storedImages() {
    return std::dynamic_pointer_cast<ImageListComponent>(
        ImageListComponent::create(window::imageListStoredSettings(), hosting::ComponentSite{}));
}

// The strip with the tester's six tabs and stored images, the third one selected.
void prepare(TabStripFixture& f, const std::shared_ptr<ImageListComponent>& images) {
    f.component->put(hosting::TabStripMember::ImageList, hosting::Variant::object(images));
    f.addTesterTabs();
}

// Tabs on the left or right get a taller, narrower strip, so that the rows along the edge have
// room.
QSize stripSize(int align) {
    return isVertical(TabAlign(align)) ? QSize(260, 300) : QSize(409, 221);
}

QImage picture(QWidget& widget, qreal ratio) {
    // The size is rounded up so that no partial pixel is cut off: at ratio 1.5, 409 x 221 becomes
    // 614 x 332.
    QImage image(
        QSize(int(std::ceil(widget.width() * ratio)), int(std::ceil(widget.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before rendering, the widget paints in its own logical coordinates and
    // the image scales them to device pixels.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so it is filled before the widget draws over it.
    image.fill(widget.palette().window().color());
    widget.render(&image);
    return image;
}

bool save(const QImage& image, const QString& name) {
    return QDir().mkpath(galleryDir()) &&
           image.save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// More than a few colours inside the rectangle: something is drawn there.
int coloursIn(const QImage& image, const QRect& deviceRect) {
    // The rectangle counts in device pixels and must lie within the image, as QImage::pixel needs
    // valid coordinates. The bounds are inclusive because QRect's right and bottom are its last
    // column and row.
    QSet<QRgb> colours;
    for (int x = deviceRect.left(); x <= deviceRect.right(); ++x)
        for (int y = deviceRect.top(); y <= deviceRect.bottom(); ++y)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

// The two tests share the same course: the data function names each row after its picture, the
// test builds the strip and renders it, checks that enough colours were drawn, and saves the image
// under the row's name.
class tst_TabStripGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gallery_data();
    void gallery();
    void besideQTabWidget_data();
    void besideQTabWidget();
};

void tst_TabStripGallery::initTestCase() {
    // Setting the style on the application, before any widget exists, gives the strip and the
    // QTabWidget the same look whatever the platform's default is.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_TabStripGallery::gallery_data() {
    QTest::addColumn<int>("align");
    // One bit for each, from 1 for multi-line up to 16 for hot track.
    QTest::addColumn<int>("flags"); // multi-line, buttons, flat buttons, separators, hot track
    QTest::addColumn<qreal>("ratio");
    for (int align = 0; align < 4; ++align)
        for (int flags = 0; flags < 32; ++flags)
            for (qreal ratio : {1.0, 1.5, 2.0}) {
                // The name doubles as the file name. Align 1 with flags 19 (1 + 2 + 16) at ratio
                // 1.5 gives "left-multi-buttons-hot-x1.5".
                const QString name = QStringLiteral("%1-%2%3%4%5%6-x%7")
                                         .arg(QLatin1String(alignNames[align]))
                                         .arg(flags & 1 ? "multi" : "single")
                                         .arg(flags & 2 ? "-buttons" : "-tabs")
                                         .arg(flags & 4 ? "-flat" : "")
                                         .arg(flags & 8 ? "-separators" : "")
                                         .arg(flags & 16 ? "-hot" : "")
                                         .arg(ratio);
                QTest::newRow(qPrintable(name)) << align << flags << ratio;
            }
}

void tst_TabStripGallery::gallery() {
    QFETCH(int, align);
    QFETCH(int, flags);
    QFETCH(qreal, ratio);
    // The images are static, so they are created once and shared by all 384 rows (4 x 32 x 3).
    static const auto images = storedImages();
    TabStripFixture f;
    prepare(f, images);
    // Hot tracking is a property of its own, as applyStyle takes only the four other flags and the
    // alignment.
    f.component->put(hosting::TabStripMember::HotTrack, hosting::Variant::boolean(flags & 16));
    f.applyStyle(flags & 1, flags & 2, flags & 4, flags & 8, align);
    f.strip().resize(stripSize(align));
    f.window.show();
    // The window must be on screen before the focus and the mouse moves below can take effect.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.strip().clickTab(2);
    // The focus mark shows as after the keyboard moved the focus.
    f.window.setAttribute(Qt::WA_KeyboardFocusChange);
    f.strip().setFocus();
    if (flags & 16) {
        const int hovered = 3;
        // The cursor may still rest where the last row left it: move it off first.
        QTest::mouseMove(&f.window, QPoint(f.window.width() - 1, f.window.height() - 1));
        // The target is the visible part of the tab's rectangle, so the cursor lands on the tab
        // even when part of it is cut off.
        QTest::mouseMove(&f.strip(), f.strip().tabLayout().visibleTabRect(hovered).center());
        QCOMPARE(f.strip().hoveredTab(), std::optional<int>(hovered));
    }

    // The snapshot is taken after selection, focus and hover are set, so it describes the state
    // that is about to be painted.
    const TabStripSnapshot shot = f.strip().snapshot();
    QVERIFY2(!shot.tabs.empty(), "some tabs show");
    for (const TabPaintItem& tab : shot.tabs)
        QVERIFY2(!tab.image.isNull(), qPrintable(tab.caption));
    const QImage image = picture(f.strip(), ratio);
    const TabPaintItem& selected =
        *std::find_if(shot.tabs.begin(), shot.tabs.end(), [](const auto& t) { return t.selected; });
    // The snapshot is in logical pixels and the image in device pixels, so position and size are
    // both scaled by the ratio.
    const QRect inner(selected.rect.topLeft() * ratio, selected.rect.size() * ratio);
    QVERIFY2(coloursIn(image, inner) > 4, "the selected tab shows a label");
    QVERIFY(save(image, QString::fromLatin1(QTest::currentDataTag())));
}

void tst_TabStripGallery::besideQTabWidget_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<qreal>("ratio");
    for (int align = 0; align < 4; ++align)
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("sheet-%s-x%d", alignNames[align], int(ratio)) << align << ratio;
}

// Ours in the tab look, single-row and multi-line, and in the button look, beside a
// QTabWidget with the same captions, pictures, font, size and selection.
void tst_TabStripGallery::besideQTabWidget() {
    QFETCH(int, align);
    QFETCH(qreal, ratio);
    static const auto images = storedImages();
    const QSize size = stripSize(align);
    // Each panel gets its own fixture, which is gone when the lambda returns; only the image is
    // kept. The window is never shown here, since render also works on a hidden widget.
    const auto ours = [&](bool multiLine, bool buttons) {
        TabStripFixture f;
        prepare(f, images);
        f.component->put(hosting::TabStripMember::HotTrack, hosting::Variant::boolean(false));
        f.applyStyle(multiLine, buttons, false, false, align);
        // The multi-line strip is made smaller by up to 100 pixels each way, but no more than a
        // third, to leave less room for the tabs. 409 x 221 becomes 309 x 147, and 260 x 300
        // becomes 173 x 200.
        f.strip().resize(multiLine ? size - QSize(100, 100).boundedTo(size / 3) : size);
        f.strip().clickTab(2);
        return picture(f.strip(), ratio);
    };

    QTabWidget theirs;
    theirs.setTabPosition(tabPositions[align]);
    theirs.setIconSize(QSize(16, 16));
    {
        // This fixture exists only to lend its font, so that both widgets are compared in the same
        // typeface and size.
        TabStripFixture f;
        theirs.setFont(f.strip().font());
    }
    const QStringList captions = {"Editor",  "Editor Format", "General",
                                  "Docking", "Environment",   "Advanced"};
    // addTab hands each page to the QTabWidget, which deletes it along with itself.
    for (int i = 0; i < captions.size(); ++i)
        theirs.addTab(new QWidget, QIcon(QPixmap::fromImage(images->image(i))), captions[i]);
    theirs.setCurrentIndex(2);
    theirs.resize(size);
    theirs.show();
    // QTabWidget arranges its tabs when it is shown, so the picture has to wait until then.
    QVERIFY(QTest::qWaitForWindowExposed(&theirs));

    const QImage panels[] = {ours(false, false), picture(theirs, ratio), ours(true, false),
                             ours(false, true)};
    const char* const titles[] = {"ours: tabs", "QTabWidget, Fusion", "ours: multi-line",
                                  "ours: buttons"};
    const int gap = 12, title = 18;
    // A cell holds the panel, its title line and the gap to the next one. For 409 x 221 that is
    // 421 x 251, which makes the sheet 854 x 514 before the ratio is applied.
    const QSize cell = size + QSize(gap, gap + title);
    QImage sheet(QSize(2 * cell.width() + gap, 2 * cell.height() + gap) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(theirs.font());
    for (int i = 0; i < 4; ++i) {
        // The four panels fill a 2 x 2 grid row by row: i % 2 is the column and i / 2 the row, so
        // the last one starts at (433, 263) for the wide size.
        const QPoint at(gap + (i % 2) * cell.width(), gap + (i / 2) * cell.height());
        painter.setPen(Qt::black);
        painter.drawText(QRect(at, QSize(size.width(), title)), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(titles[i]));
        // The panel carries its own device pixel ratio, so it is drawn at its logical size and
        // keeps its full resolution on the sheet.
        painter.drawImage(at + QPoint(0, title), panels[i]);
        QVERIFY2(coloursIn(panels[i], panels[i].rect()) > 8, titles[i]);
    }
    // Painting has to end before the sheet is saved, so that the image is complete and no longer
    // in use by the painter.
    painter.end();
    QVERIFY(save(sheet, QString::fromLatin1(QTest::currentDataTag())));
}

QTEST_MAIN(tst_TabStripGallery)
#include "tst_tab_strip_gallery.moc"
