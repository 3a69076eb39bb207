// Draws every style combination at each alignment to PNG files, at device pixel
// ratios 1 and 2, for a person to look at; each picture is checked to show its tabs.
#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_strip_dispids.h"
#include "controls/tabstrip/tab_strip_widget.h"

#include <QDir>
#include <QPixmap>
#include <QtTest>

using namespace controls;

namespace {

QString galleryDir() {
    const QByteArray artifacts = qgetenv("TESTER_ARTIFACTS");
    const QString root = artifacts.isEmpty()
                             ? QDir::tempPath() + QStringLiteral("/tester-artifacts")
                             : QString::fromLocal8Bit(artifacts);
    return root + QStringLiteral("/gallery");
}

const char* alignName(int align) {
    static const char* const names[] = {"top", "left", "bottom", "right"};
    return names[align];
}

} // namespace

class tst_TabStripGallery : public QObject {
    Q_OBJECT
private slots:
    void gallery_data();
    void gallery();
};

void tst_TabStripGallery::gallery_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("flags"); // multi-line, buttons, flat buttons, separators, hot track
    QTest::addColumn<int>("ratio");
    for (int align = 0; align < 4; ++align)
        for (int flags = 0; flags < 32; ++flags)
            for (int ratio : {1, 2}) {
                const QString name = QStringLiteral("%1-%2%3%4%5%6-x%7")
                                         .arg(QLatin1String(alignName(align)))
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
    QFETCH(int, ratio);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.component->put(TabStripMember::HotTrack, rt::Variant::boolean(flags & 16));
    f.applyStyle(flags & 1, flags & 2, flags & 4, flags & 8, align);
    f.strip().resize(isVertical(TabAlign(align)) ? QSize(260, 300) : QSize(409, 221));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.strip().clickTab(2);
    f.strip().setFocus();
    if (flags & 16) {
        const int hovered = 3;
        // The cursor may still rest where the last row left it: move it off first.
        QTest::mouseMove(&f.window, QPoint(f.window.width() - 1, f.window.height() - 1));
        QTest::mouseMove(&f.strip(), f.strip().tabLayout().visibleTabRect(hovered).center());
        QCOMPARE(f.strip().hoveredTab(), std::optional<int>(hovered));
    }

    const TabStripSnapshot shot = f.strip().snapshot();
    QVERIFY2(!shot.tabs.empty(), "some tabs show");
    for (const TabPaintItem& tab : shot.tabs)
        QVERIFY2(!tab.image.isNull(), qPrintable(tab.caption));

    QPixmap picture(f.strip().size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(f.strip().palette().window().color());
    f.strip().render(&picture);
    // The selected tab's label is drawn: its middle row holds more than one colour.
    const QImage image = picture.toImage();
    const TabPaintItem& selected =
        *std::find_if(shot.tabs.begin(), shot.tabs.end(), [](const auto& t) { return t.selected; });
    const QRect inner = QRect(selected.rect.topLeft() * ratio, selected.rect.size() * ratio);
    QSet<QRgb> colours;
    for (int x = inner.left(); x <= inner.right(); ++x)
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 4, "the selected tab shows a label");

    QVERIFY(QDir().mkpath(galleryDir()));
    const QString file = galleryDir() + QLatin1Char('/') +
                         QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png");
    QVERIFY2(picture.save(file), qPrintable(file));
}

QTEST_MAIN(tst_TabStripGallery)
#include "tst_tab_strip_gallery.moc"
