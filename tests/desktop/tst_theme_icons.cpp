// The icon in the hicolor theme, as the build wrote it: one PNG per size the art has,
// each the art's own pixels, transparent where the art is.
#include "window/pictures/icon_art.h"

#include <QImage>
#include <QtTest>

class tst_ThemeIcons : public QObject {
    Q_OBJECT
private slots:
    void pngMatchesArt_data();
    void pngMatchesArt();
};

void tst_ThemeIcons::pngMatchesArt_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("large");
    const QString base = QStringLiteral(THEME_ICON_DIR);
    const QString name = QStringLiteral("/apps/" TESTER_APP_ID ".png");
    QTest::newRow("16x16") << base + "/16x16" + name << 16 << false;
    QTest::newRow("32x32") << base + "/32x32" + name << 32 << true;
}

void tst_ThemeIcons::pngMatchesArt() {
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(bool, large);
    QImage png;
    QVERIFY2(png.load(file, "PNG"), qPrintable(file));
    QCOMPARE(png.size(), QSize(size, size));
    QVERIFY(png.hasAlphaChannel());
    const QImage art = (large ? pictures::largeIconArt() : pictures::smallIconArt())
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
    const QImage got = png.convertToFormat(QImage::Format_ARGB32);
    int transparent = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (qAlpha(got.pixel(x, y)) == 0)
                ++transparent;
            QVERIFY2(got.pixel(x, y) == art.pixel(x, y),
                     qPrintable(QStringLiteral("pixel %1,%2: %3 against the art's %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(got.pixel(x, y), 8, 16, QLatin1Char('0'))
                                    .arg(art.pixel(x, y), 8, 16, QLatin1Char('0'))));
        }
    // A surround to see the desktop through, and a picture inside it.
    QVERIFY(transparent > 0 && transparent < size * size);
}

QTEST_GUILESS_MAIN(tst_ThemeIcons)
#include "tst_theme_icons.moc"
