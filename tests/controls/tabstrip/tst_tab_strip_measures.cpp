// The strip keeps each tab's measures between layouts: whatever changes a tab's size
// must still show in the layout, and the labels must draw as if measured afresh.
#include "tab_geometry_probe.h"
#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_shape_cache.h"
#include "controls/tabstrip/tab_strip_painter.h"
#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/tab_strip_contract.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

using namespace controls;
namespace M = hosting::TabStripMember;

namespace {

enum class Change { Append, InsertFirst, Remove, ClearAndAdd, Images, StripFont };

// Gives the layout as one list that can be compared: the tabs in order, then the client area.
QList<QRect> rectsOf(const TabStripWidget& strip) {
    const TabLayout& layout = strip.tabLayout();
    QList<QRect> rects;
    for (int i = 0; i < layout.tabCount(); ++i)
        rects << layout.tabRect(i);
    // Added so that a change which moves the page but no tab still makes two lists differ.
    rects << layout.clientRect();
    return rects;
}

QFont largerFont(const QWidget& widget) {
    QFont font = widget.font();
    // Works for a font sized in points; pointSizeF() is -1 for one sized in pixels.
    font.setPointSizeF(font.pointSizeF() * 2);
    return font;
}

// Adds a tab through the component, as a host would. Without a position the argument is -1, which
// appends; a position of 1 puts the tab ahead of the first.
void addNamed(TabStripFixture& f, const QString& caption, const QVariant& before = {}) {
    f.component->call(M::AddTab, {hosting::Variant::text(caption), hosting::Variant::i4(1),
                                  before.isValid() ? hosting::Variant::i4(before.toInt())
                                                   : hosting::Variant::i2(-1),
                                  hosting::Variant::text(QString())});
}

// The same tabs, added to a strip whose layout has been read at every step, or to a
// fresh strip all at once.
void apply(TabStripFixture& f, Change change, bool stepwise) {
    // Reading the layout between the steps makes the strip measure its tabs, so that the next step
    // meets measures already kept. For the fresh strip this does nothing.
    const auto read = [&] {
        if (stepwise)
            rectsOf(f.strip());
    };
    // The fresh strip gets its font or images before it has a tab, so no measure can be older than
    // them. The stepwise strip gets them last, in the switch below.
    if (!stepwise) {
        if (change == Change::StripFont)
            f.strip().setFont(largerFont(f.strip()));
        if (change == Change::Images)
            f.attachImages();
    }
    addNamed(f, QStringLiteral("Short"));
    read();
    addNamed(f, QStringLiteral("A rather longer caption"));
    read();
    switch (change) {
    case Change::Append:
        addNamed(f, QStringLiteral("Wide wide wide wide"));
        break;
    case Change::InsertFirst:
        // Both measured tabs move up by one, so a measure kept by position would now belong to the
        // wrong tab.
        addNamed(f, QStringLiteral("Wide wide wide wide"), 1);
        break;
    case Change::Remove:
        // Removes "Short", and the longer caption takes over its position.
        f.component->call(M::RemoveTab, {hosting::Variant::i4(1)});
        break;
    // The same two captions come back in the opposite order, so widths left over from before the
    // clearing would show up swapped.
    case Change::ClearAndAdd:
        f.component->call(M::ClearTabs);
        read();
        addNamed(f, QStringLiteral("A rather longer caption"));
        read();
        addNamed(f, QStringLiteral("Short"));
        break;
    case Change::Images:
        if (stepwise)
            f.attachImages();
        break;
    case Change::StripFont:
        if (stepwise)
            f.strip().setFont(largerFont(f.strip()));
        break;
    }
}

} // namespace

class tst_TabStripMeasures : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsChanges_data();
    void layoutFollowsChanges();
    void labelsDrawAsMeasuredAfresh_data();
    void labelsDrawAsMeasuredAfresh();
    void onlyTheFontMeasuresAgain();
    void longCaptionMeasuredAsFarAsItShows_data();
    void longCaptionMeasuredAsFarAsItShows();
};

void tst_TabStripMeasures::layoutFollowsChanges_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("append") << Change::Append;
    QTest::newRow("insert first") << Change::InsertFirst;
    QTest::newRow("remove") << Change::Remove;
    QTest::newRow("clear and add") << Change::ClearAndAdd;
    QTest::newRow("images") << Change::Images;
    QTest::newRow("strip font") << Change::StripFont;
}

void tst_TabStripMeasures::layoutFollowsChanges() {
    QFETCH(Change, change);
    TabStripFixture stepwise;
    apply(stepwise, change, true);
    TabStripFixture fresh;
    apply(fresh, change, false);
    TabStripFixture unchanged;
    addNamed(unchanged, QStringLiteral("Short"));
    addNamed(unchanged, QStringLiteral("A rather longer caption"));
    // Guards the comparison below: if a change had no effect on the layout, a stale layout would
    // match the fresh one too.
    QVERIFY2(rectsOf(fresh.strip()) != rectsOf(unchanged.strip()), "the change moves the tabs");
    // The order in which the strip was built and read must leave no trace in the result.
    QCOMPARE(rectsOf(stepwise.strip()), rectsOf(fresh.strip()));
}

void tst_TabStripMeasures::labelsDrawAsMeasuredAfresh_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("multiLine");
    // The narrow strips cut the captions short.
    QTest::newRow("top") << 0 << QSize(409, 221) << false;
    QTest::newRow("top narrow") << 0 << QSize(60, 221) << false;
    QTest::newRow("top multi") << 0 << QSize(300, 221) << true;
    QTest::newRow("left") << 1 << QSize(221, 409) << false;
    QTest::newRow("left narrow") << 1 << QSize(221, 60) << true;
    QTest::newRow("bottom multi") << 2 << QSize(300, 221) << true;
    QTest::newRow("right") << 3 << QSize(221, 409) << true;
}

void tst_TabStripMeasures::labelsDrawAsMeasuredAfresh() {
    QFETCH(int, align);
    QFETCH(QSize, size);
    QFETCH(bool, multiLine);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.addTab(QStringLiteral("Two") + QChar(0x9c) + QStringLiteral("variants"), 1,
             QStringLiteral("VARIANTS"));
    f.applyStyle(multiLine, false, false, false, align);
    f.strip().resize(size);
    f.strip().clickTab(2);
    const TabStripSnapshot measured = f.strip().snapshot();
    // The copy differs in the captions' widths alone. With -1 in place of a width, the painter has
    // to measure the caption itself.
    TabStripSnapshot unmeasured = measured;
    for (TabPaintItem& tab : unmeasured.tabs)
        tab.captionAdvance = -1;
    const auto draw = [&](const TabStripSnapshot& shot) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // A new cache for each drawing, so the second image cannot borrow shapes from the first.
        TabShapeCache shapes;
        TabStripPainter(painter, f.strip(), shot, shapes).paint();
        return image;
    };
    // With no tabs in the snapshot the two images would be equal without a label having been
    // compared.
    QVERIFY(!measured.tabs.empty());
    QCOMPARE(draw(measured), draw(unmeasured));
}

// Changing any style once threw every caption's measure away, though a caption's
// width depends on the font alone.
void tst_TabStripMeasures::onlyTheFontMeasuresAgain() {
    // The half is exact in binary, so the comparison with == below is sound.
    constexpr double Marked = 12345.5;
    TabStripFixture f;
    QVERIFY(f.showTesterTabs());
    // Lays the strip out and paints it first, so that every measure it needs has been taken before
    // the captions are counted.
    const auto measured = [&] {
        rectsOf(f.strip());
        f.strip().repaint();
        return TabGeometryProbe::measuredCaptions(f.strip().geometry());
    };
    // The first tab's caption with a measure that no font gives: it stays for as long
    // as the measures are kept.
    const auto firstAdvance = [&] {
        f.strip().repaint();
        const TabStripSnapshot shot = f.strip().snapshot();
        // Returns -1 when the first tab is not in the snapshot, which cannot be mistaken for the
        // marked value.
        const auto first = std::find_if(shot.tabs.begin(), shot.tabs.end(),
                                        [](const TabPaintItem& tab) { return tab.index == 0; });
        return first == shot.tabs.end() ? -1.0 : first->captionAdvance;
    };
    const auto marked = [&] { return firstAdvance() == Marked; };
    QCOMPARE(measured(), 6);
    // From here on the mark tells whether the measures were kept: a caption measured again would
    // get its real width back.
    TabGeometryProbe::markMeasure(f.strip().geometry(), f.strip().model().at(0).caption, Marked);
    QVERIFY(marked());
    // Turns on every flag and moves the tabs to the left, since none of this changes how wide a
    // caption is.
    f.applyStyle(true, true, true, true, 1);
    QVERIFY(marked());
    // setStyle() does not take ownership. This pointer is declared after the fixture and so is
    // destroyed before it, which is why the style is taken off the strip at the end.
    std::unique_ptr<QStyle> other(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(other);
    f.strip().setStyle(other.get());
    QVERIFY(marked());
    f.strip().clickTab(3);
    // The seventh tab repeats the caption of the third. Measures are kept by caption, so the count
    // stays at 6.
    f.addTab(QStringLiteral("General"), 2, QStringLiteral("SECOND GENERAL"));
    QCOMPARE(measured(), 6);
    QVERIFY(marked());
    f.strip().setFont(largerFont(f.strip()));
    // The font is what a width depends on, so the mark must be gone now.
    QVERIFY(!marked());
    QCOMPARE(measured(), 6);
    // The new measure must be the real one for the larger font, not just a different number.
    QCOMPARE(firstAdvance(),
             QFontMetricsF(f.strip().font()).horizontalAdvance(f.strip().model().at(0).caption));
    // The strip must let go of the style while it still exists.
    f.strip().setStyle(nullptr);
}

void tst_TabStripMeasures::longCaptionMeasuredAsFarAsItShows_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("capped");
    QTest::newRow("a caption that fits a screen") << 300 << false;
    QTest::newRow("a hundred thousand characters") << 100000 << true;
}

// Measuring and eliding a caption of a hundred thousand characters to its end cost
// milliseconds on each paint; nothing past a screen's width ever shows. The caption
// itself stays whole, for accessibility and for the host.
void tst_TabStripMeasures::longCaptionMeasuredAsFarAsItShows() {
    QFETCH(int, length);
    QFETCH(bool, capped);
    QString caption;
    // Repeats the phrase past the wanted length and then cuts it, so the length is exact: 300
    // characters are 24 phrases of 13, cut from 312.
    while (caption.size() < length)
        caption += QStringLiteral("Long caption ");
    caption.truncate(length);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.addTab(caption, 1, QStringLiteral("LONG"));
    // The long tab is the seventh, index 6. Selecting it brings it into view, so that the snapshot
    // holds it.
    f.strip().clickTab(6);
    const TabStripSnapshot shot = f.strip().snapshot();
    const auto longTab = std::find_if(shot.tabs.begin(), shot.tabs.end(),
                                      [](const TabPaintItem& tab) { return tab.index == 6; });
    QVERIFY(longTab != shot.tabs.end());
    const double whole = QFontMetricsF(f.strip().font()).horizontalAdvance(caption);
    // The short caption keeps its full width, the same as measuring it directly. The long one must
    // give exactly the limit, not a value somewhere near it.
    QCOMPARE(longTab->captionAdvance, capped ? CaptionMeasureCache::MaxAdvance : whole);
    // The limit applies to the measure alone, and the text handed to the painter is not cut.
    QCOMPARE(longTab->caption, caption);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&f.strip());
    QVERIFY(strip);
    // The accessible children follow the order of the tabs, so the same index 6 finds the long
    // one.
    QAccessibleInterface* tab = strip->child(6);
    QVERIFY(tab);
    QCOMPARE(tab->text(QAccessible::Name), caption);
}

QTEST_MAIN(tst_TabStripMeasures)
#include "tst_tab_strip_measures.moc"
