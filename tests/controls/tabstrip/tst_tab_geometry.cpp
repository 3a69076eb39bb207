// The strip's geometry without a widget: after any change it lays out as a geometry
// made afresh, reading it scrolls nothing, and its natural size is reported once per
// change.
#include "controls/tabstrip/tab_geometry.h"

#include <QFont>
#include <QtTest>

using namespace controls;

namespace {

// Each value is one step that apply() carries out, and the data tables choose from them. A value
// added here needs its own case there: without one it would fall through the switch and set the
// unchanged style again, which tests nothing.
enum class Change {
    Append,
    InsertFirst,
    RemoveSelected,
    Select,
    Caption,
    MultiLine,
    Align,
    Buttons,
    Font,
    Metrics,
    Images,
    Size
};

constexpr QSize StripSize(300, 200);

// The image index runs 0, 1, 2, 0 and so on, and setUp() shows no image for index 0, so tabs 0, 3,
// 6 go without one while their neighbours have one. Field width 0 leaves the number unpadded, as
// in "Tab 7".
Tab tab(int i) {
    Tab made;
    made.caption = QStringLiteral("Tab %1").arg(i, 0, 10, QLatin1Char('0'));
    made.key = QStringLiteral("K%1").arg(i);
    made.imageIndex = i % 3;
    return made;
}

// The size is in pixels, so measured captions do not depend on the resolution of the screen.
QFont stripFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

// Font and image rule must equal the defaults in Settings, because a fresh geometry takes them
// from there; if they differed, the comparison would fail without any change being at fault.
void setUp(TabGeometry& geometry, bool multiLine) {
    TabStyle style;
    style.multiLine = multiLine;
    geometry.setStyle(style);
    geometry.setFont(stripFont());
    geometry.setMetrics(TabMetrics());
    geometry.setImages([](int index) { return index != 0; });
}

// Everything a layout says about every tab, so that two can be compared whole.
QStringList described(const TabLayout& layout) {
    // Position and size both go in, so a tab that only moves is told apart from one that only
    // grows.
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList lines;
    lines << QStringLiteral("rows %1 scrolls %2 first %3")
                 .arg(layout.rowCount())
                 .arg(layout.scrolls())
                 .arg(layout.firstVisible());
    lines << QStringLiteral("client %1 band %2 page %3")
                 .arg(text(layout.clientRect()), text(layout.band()), text(layout.pageRect()));
    // The row alone would miss rows trading places, so the slot where that row stands is written
    // out as well.
    for (int i = 0; i < layout.tabCount(); ++i)
        lines << QStringLiteral("tab %1: %2 row %3 slot %4")
                     .arg(i)
                     .arg(text(layout.tabRect(i)))
                     .arg(layout.rowOf(i))
                     .arg(layout.slotOfRow(layout.rowOf(i)));
    return lines;
}

// What a geometry is set up with besides the model, as a change leaves it.
struct Settings {
    // The size is handed to each layout() call and not set on the geometry, so a change of size
    // lives only here.
    QSize size = StripSize;
    QFont font = stripFont();
    TabGeometry::ImageShows images = [](int index) { return index != 0; };
};

// Makes the change on the model or the geometry, and says so as the strip would.
void apply(Change change, TabModel& model, TabGeometry& geometry, Settings& settings) {
    // Cases that alter this copy break out to the setStyle() at the end; the others return. Edits
    // of the model are followed by invalidate(), while setters get no such call, so the tests also
    // show that a setter drops what it touches.
    TabStyle style = geometry.style();
    switch (change) {
    case Change::Append:
        model.insert(tab(40), std::nullopt);
        geometry.invalidate(TabChange::Layout);
        return;
    case Change::InsertFirst:
        model.insert(tab(41), 0);
        geometry.invalidate(TabChange::Layout);
        return;
    case Change::RemoveSelected:
        // Dereferencing needs a selection: both tests that come here select a tab first, 17 of 40
        // or 4 of 5.
        model.remove(*model.selected());
        geometry.invalidate(TabChange::Layout);
        return;
    case Change::Select:
        // Tab 3 exists in both models, of 40 and of 5 tabs, and is not the one selected at the
        // start, so the selection really moves.
        model.select(3);
        geometry.invalidate(TabChange::Layout);
        return;
    case Change::Caption: {
        // The count stays the same, so only the lengths can give the change away. The image goes
        // too: 42 % 3 is 0, which shows none, while the tab it replaces had index 2.
        Tab longer = tab(42);
        longer.caption = QStringLiteral("A much longer caption than the others");
        model.remove(2);
        model.insert(longer, 2);
        geometry.invalidate(TabChange::Layout);
        return;
    }
    case Change::MultiLine:
        // Switched and not set, so that both variants of the test change something: one row wraps
        // into many, many rows become one.
        style.multiLine = !style.multiLine;
        break;
    case Change::Align:
        style.align = TabAlign::Left;
        break;
    case Change::Buttons:
        style.buttons = true;
        break;
    case Change::Font:
        settings.font.setPixelSize(17);
        geometry.setFont(settings.font);
        return;
    case Change::Metrics: {
        TabMetrics metrics;
        metrics.labelPaddingAlong += 5;
        metrics.labelPaddingAcross += 2;
        geometry.setMetrics(metrics);
        return;
    }
    case Change::Images:
        // Tabs with index 0 gain an image and grow; the others keep theirs.
        settings.images = [](int) { return true; };
        geometry.setImages(settings.images);
        return;
    case Change::Size:
        // Gives 240 x 200. The geometry is told nothing here and has to notice the new size from
        // the argument of the next layout() call.
        settings.size = StripSize - QSize(60, 0);
        return;
    }
    geometry.setStyle(style);
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must be
// done at global scope.
Q_DECLARE_METATYPE(Change)

class tst_TabGeometry : public QObject {
    Q_OBJECT
private slots:
    void changeLaysOutAsAFreshGeometry_data();
    void changeLaysOutAsAFreshGeometry();
    void readingScrollsNothing();
    void naturalSizeChangeReportedOnce_data();
    void naturalSizeChangeReportedOnce();
};

void tst_TabGeometry::changeLaysOutAsAFreshGeometry_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("multiLine");
    const std::pair<Change, const char*> changes[] = {
        {Change::Append, "a tab added at the end"},
        {Change::InsertFirst, "a tab inserted first"},
        {Change::RemoveSelected, "the selected tab removed"},
        {Change::Select, "another tab selected"},
        {Change::Caption, "a tab replaced by a longer one"},
        {Change::MultiLine, "multi-line switched"},
        {Change::Align, "the tabs moved to the left edge"},
        {Change::Buttons, "buttons instead of tabs"},
        {Change::Font, "a larger font"},
        {Change::Metrics, "longer paddings"},
        {Change::Images, "every image shows"},
        {Change::Size, "a narrower strip"},
    };
    // Each change runs on a scrolling row and on wrapped rows, 24 cases in all, because the two
    // arrange tabs by different rules.
    for (const auto& [change, name] : changes)
        for (bool multiLine : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                QLatin1String(name),
                multiLine ? QStringLiteral("many rows") : QStringLiteral("one row"))))
                << change << multiLine;
}

// The layout was kept, and a change that forgot to drop what it touched showed the
// strip as it was before.
void tst_TabGeometry::changeLaysOutAsAFreshGeometry() {
    QFETCH(Change, change);
    QFETCH(bool, multiLine);
    TabModel model;
    for (int i = 0; i < 40; ++i)
        model.insert(tab(i), std::nullopt);
    model.select(17);
    TabGeometry kept(model);
    setUp(kept, multiLine);
    // This read fills what the geometry keeps. Without it the layout after the change would be the
    // first one made, and a stale one could never show.
    const QStringList before = described(kept.layout(StripSize, 1));
    Settings settings;
    apply(change, model, kept, settings);
    const QStringList after = described(kept.layout(settings.size, 1));

    // Made afresh from the same model and settings, with nothing kept.
    TabGeometry fresh(model);
    // Style and metrics are read back from the kept geometry, as Settings does not hold them;
    // font, images and size come from Settings.
    fresh.setStyle(kept.style());
    fresh.setMetrics(kept.metrics());
    fresh.setFont(settings.font);
    fresh.setImages(settings.images);
    const QStringList expected = described(fresh.layout(settings.size, 1));
    // Guards the comparison below: if the change altered nothing, a stale layout would pass as
    // well. Selecting is exempt, since the description does not name the selected tab and a single
    // row does not scroll on being read.
    QVERIFY2(after != before || change == Change::Select, "the change changes the layout");
    QCOMPARE(after, expected);
}

// The const read once scrolled the row to the selected tab; reading is now a read, and
// settle() the step that scrolls.
void tst_TabGeometry::readingScrollsNothing() {
    TabModel model;
    for (int i = 0; i < 40; ++i)
        model.insert(tab(i), std::nullopt);
    TabGeometry geometry(model);
    setUp(geometry, false);
    // The rest means something only if the 40 tabs do not fit in one row of 300.
    QVERIFY(geometry.layout(StripSize, 1).scrolls());
    model.select(30);
    // Reveal leaves a request to bring the selected tab into view, which stays pending until
    // settle().
    geometry.invalidate(TabChange::Layout | TabChange::Reveal);
    const QRect hidden = geometry.layout(StripSize, 1).visibleTabRect(30);
    QVERIFY(hidden.isEmpty());
    // Read twice, because a read that scrolled as a side effect might show its effect only in the
    // next one.
    QCOMPARE(geometry.layout(StripSize, 1).firstVisible(), 0);
    QCOMPARE(geometry.layout(StripSize, 1).firstVisible(), 0);

    geometry.settle(StripSize, 1);
    const TabLayout& settled = geometry.layout(StripSize, 1);
    QVERIFY(settled.firstVisible() > 0);
    // The visible part equals the whole rectangle, so tab 30 is in view uncut and not merely
    // touched.
    QCOMPARE(settled.visibleTabRect(30), settled.tabRect(30));
    const int first = settled.firstVisible();
    QCOMPARE(geometry.layout(StripSize, 1).firstVisible(), first);
    // Nothing is pending any more: settling again moves nothing.
    geometry.scrollTo(0);
    geometry.settle(StripSize, 1);
    QCOMPARE(geometry.layout(StripSize, 1).firstVisible(), 0);
}

// The flag says whether the natural size is expected to differ. Selection, wrapping and the size
// the strip happens to have are expected to leave it alone.
void tst_TabGeometry::naturalSizeChangeReportedOnce_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("changesSize");
    // clang-format off
    QTest::newRow("a tab added")                << Change::Append         << true;
    QTest::newRow("another tab selected")       << Change::Select         << false;
    QTest::newRow("multi-line switched")        << Change::MultiLine      << false;
    QTest::newRow("the tabs on the left")       << Change::Align          << true;
    QTest::newRow("a larger font")              << Change::Font           << true;
    QTest::newRow("longer paddings")            << Change::Metrics        << true;
    QTest::newRow("every image shows")          << Change::Images         << true;
    QTest::newRow("a strip of another size")    << Change::Size           << false;
    QTest::newRow("the selected tab removed")   << Change::RemoveSelected << true;
    // clang-format on
}

void tst_TabGeometry::naturalSizeChangeReportedOnce() {
    QFETCH(Change, change);
    QFETCH(bool, changesSize);
    TabModel model;
    for (int i = 0; i < 5; ++i)
        model.insert(tab(i), std::nullopt);
    // The last of five tabs, so that removing the selected tab and selecting tab 3 are both real
    // changes.
    model.select(4);
    TabGeometry geometry(model);
    setUp(geometry, false);
    // Setting up counts as a change, so the first call takes that report and the second finds
    // none. Left untaken, it would make the check after the change true for every row.
    QVERIFY(geometry.takeNaturalSizeChange(1));
    QVERIFY(!geometry.takeNaturalSizeChange(1));
    const QSize natural = geometry.naturalSize(1);
    Settings settings;
    apply(change, model, geometry, settings);
    // Hands the new size to the geometry in the Size row, and shows in the others that reading a
    // layout does not use up the report.
    geometry.layout(settings.size, 1);
    QCOMPARE(geometry.takeNaturalSizeChange(1), changesSize);
    // Checks the table against the sizes themselves, so a report that is merely consistent with a
    // wrong expectation fails.
    QCOMPARE(geometry.naturalSize(1) != natural, changesSize);
    QVERIFY(!geometry.takeNaturalSizeChange(1));
}

// Measuring captions with a QFont needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(tst_TabGeometry)
#include "tst_tab_geometry.moc"
