// The strip's geometry without a window: rows, tab rectangles, scrolling, the client
// rectangle, hit tests and the selected row brought forward.
#include "controls/tabstrip/tab_layout.h"
#include "tests/support/listed_lengths.h"

#include <QtTest>

using namespace controls;

Q_DECLARE_METATYPE(controls::TabAlign)

namespace {

// The thickness is given as a number, like the tab lengths, so no font has to be measured.
constexpr int RowThickness = 22;
// The lengths a style without metrics of its own gets; every case reads them here.
const TabMetrics Metrics;

QString text(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// `count` tabs of 70 on the edge, in a strip `length` long and 200 across.
TabLayoutInput tabsOnEdge(TabAlign align, int length, int count) {
    // The length always runs along the tabs, so width and height trade places on the left and
    // right: a length of 300 gives 300 x 200 at the top and 200 x 300 on the left.
    TabLayoutInput input(Metrics);
    input.stripSize = isVertical(align) ? QSize(200, length) : QSize(length, 200);
    input.lengths = testing::listedLengths(std::vector<int>(std::size_t(count), 70));
    input.rowThickness = RowThickness;
    input.style.align = align;
    return input;
}

// How far a rectangle lies from the client area, across the strip: 0 touches it.
int distanceFromClient(const QRect& tab, const QRect& client, TabAlign align) {
    // QRect::bottom() and right() name the last pixel inside, hence the extra 1: a tab from 0 to
    // 21 above a client area starting at 22 gives 22 - 21 - 1 = 0. A negative result means an
    // overlap or a tab on the wrong side.
    switch (align) {
    case TabAlign::Top:
        return client.top() - tab.bottom() - 1;
    case TabAlign::Bottom:
        return tab.top() - client.bottom() - 1;
    case TabAlign::Left:
        return client.left() - tab.right() - 1;
    case TabAlign::Right:
        return tab.left() - client.right() - 1;
    }
    return 0;
}

} // namespace

// Each case fills a TabLayoutInput by hand and reads the TabLayout built from it. To see the
// effect of a change, the input is altered and a second layout built, as a finished one is not
// modified.
class tst_TabLayout : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void scrolling_data();
    void scrolling();
    void noTabsKeepOneRow();
    void longRowsDoNotOverflow_data();
    void longRowsDoNotOverflow();
    void separatorsCentredBetweenButtons_data();
    void separatorsCentredBetweenButtons();
    void manyRowsPlaceWhatShows_data();
    void manyRowsPlaceWhatShows();
    void keptRowsLayOutAsFreshOnes();
};

void tst_TabLayout::geometry_data() {
    QTest::addColumn<TabAlign>("align");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length"); // of the strip, along the tabs
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("scrolls");
    const std::pair<TabAlign, const char*> aligns[] = {{TabAlign::Top, "top"},
                                                       {TabAlign::Left, "left"},
                                                       {TabAlign::Bottom, "bottom"},
                                                       {TabAlign::Right, "right"}};
    for (const auto& [align, name] : aligns)
        for (bool buttons : {false, true}) {
            const QString look = buttons ? QStringLiteral("buttons") : QStringLiteral("tabs");
            // Puts edge and look into the row's name, as in "left buttons ten wrap, last row
            // selected", so the 64 rows stay distinct and a failure says where it happened.
            const auto row = [&](const char* what, bool multi, int count, int length, int selected,
                                 int rows, bool scrolls) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2 %3").arg(QLatin1String(name), look, QLatin1String(what))))
                    << align << multi << buttons << count << length << selected << rows << scrolls;
            };
            // Tabs are 70 long: four fit in 300 with or without button spacing, five do not.
            row("three fit one row", false, 3, 300, 0, 1, false);
            row("multi-line with room is one row", true, 3, 300, 1, 1, false);
            // At four to a row, ten tabs need three rows. The selections 0, 9 and 5 put the
            // selected tab in the first, last and middle row, which is what decides how the tab
            // look orders the rows.
            row("ten wrap into three rows, first selected", true, 10, 300, 0, 3, false);
            row("ten wrap, last row selected", true, 10, 300, 9, 3, false);
            row("ten wrap, middle row selected", true, 10, 300, 5, 3, false);
            // The same ten tabs need 700 of the 300 there is; without multi-line they stay in one
            // row and scroll.
            row("ten in one row scroll", false, 10, 300, 0, 1, true);
            // A tab of 70 in a strip of 40 still gets a row, and its visible part has to lie
            // inside the strip.
            row("one tab longer than a tiny strip", true, 1, 40, 0, 1, false);
            row("two tabs in a tiny strip take a row each", true, 2, 40, 1, 2, false);
        }
}

void tst_TabLayout::geometry() {
    QFETCH(TabAlign, align);
    QFETCH(bool, multiLine);
    QFETCH(bool, buttons);
    QFETCH(int, count);
    QFETCH(int, length);
    QFETCH(int, selected);
    QFETCH(int, rows);
    QFETCH(bool, scrolls);
    TabLayoutInput input(Metrics);
    const QSize size(length, 200);
    // The tables give the length along the tabs, so the size is turned for the left and right
    // edges.
    input.stripSize = isVertical(align) ? size.transposed() : size;
    input.lengths = testing::listedLengths(std::vector<int>(std::size_t(count), 70));
    input.rowThickness = RowThickness;
    input.style.align = align;
    input.style.multiLine = multiLine;
    input.style.buttons = buttons;
    input.selected = selected;
    const TabLayout layout(input);
    const QRect strip(QPoint(0, 0), input.stripSize);
    const QRect client = layout.clientRect();

    QCOMPARE(layout.tabCount(), count);
    QCOMPARE(layout.rowCount(), rows);
    QCOMPARE(layout.scrolls(), scrolls);
    QVERIFY2(strip.contains(client), qPrintable(text(client)));
    QVERIFY2(client.width() > 0 && client.height() > 0, qPrintable(text(client)));
    for (int i = 0; i < count; ++i) {
        // The visible part is used because a scrolling row has tabs outside the view, for which it
        // is empty; their full rectangles may lie beyond the strip.
        const QRect tab = layout.visibleTabRect(i);
        if (tab.isEmpty()) {
            QVERIFY2(scrolls, "only a scrolling row hides tabs");
            continue;
        }
        QVERIFY2(strip.contains(tab),
                 qPrintable(QStringLiteral("tab %1 %2").arg(i).arg(text(tab))));
        QVERIFY2(
            !tab.intersects(client),
            qPrintable(QStringLiteral("tab %1 %2 client %3").arg(i).arg(text(tab), text(client))));
        // Not touching the client area is not enough: a tab at the opposite edge would pass that
        // too, but gives a negative distance here.
        QVERIFY2(distanceFromClient(tab, client, align) >= 0, "tabs stand on their own edge");
        for (int j = i + 1; j < count; ++j)
            QVERIFY2(!tab.intersects(layout.visibleTabRect(j)),
                     qPrintable(QStringLiteral("tabs %1 and %2 overlap: %3 %4")
                                    .arg(i)
                                    .arg(j)
                                    .arg(text(tab), text(layout.visibleTabRect(j)))));
        // Ties hit testing to the drawing: the middle of what shows of a tab, even one cut by the
        // view, must lead back to that tab.
        QCOMPARE(layout.tabAt(tab.center()), std::optional<int>(i));
        // Only the length of a tab may be stretched to fill a row; across the strip it keeps the
        // thickness given.
        QCOMPARE(isVertical(align) ? tab.width() : tab.height(), RowThickness);
    }
    QCOMPARE(layout.tabAt(client.center()), std::nullopt);

    // Rows of a multi-row strip reach from one end of it to the other.
    const int margin = Metrics.stripMargin;
    const QRect inner = strip.adjusted(margin, margin, -margin, -margin);
    // The condition on rows skips the whole loop for a single row, which is not stretched to the
    // end of the strip.
    for (int i = 0; rows > 1 && i < count; ++i) {
        const QRect tab = layout.tabRect(i);
        const auto position = layout.positionInRow(i);
        // A tab alone in its row counts as both its beginning and its end, so it must reach both
        // sides. With two tabs in the strip of 40, each is brought down from 70 to what the
        // margins leave.
        if (position == TabRowPosition::Beginning || position == TabRowPosition::Only)
            QCOMPARE(isVertical(align) ? tab.top() : tab.left(),
                     isVertical(align) ? inner.top() : inner.left());
        if (position == TabRowPosition::End || position == TabRowPosition::Only)
            QCOMPARE(isVertical(align) ? tab.bottom() : tab.right(),
                     isVertical(align) ? inner.bottom() : inner.right());
    }

    // The tab look joins the selected tab's row to the page; buttons keep reading order.
    const int selectedRow = layout.rowOf(selected);
    // Slot 0 is next to the page. With three rows of buttons, row 0 gets slot 2 and row 2 slot 0,
    // whatever is selected; with tabs the selected row takes slot 0.
    const int expectedSlot = buttons ? rows - 1 - selectedRow : 0;
    QCOMPARE(layout.slotOfRow(selectedRow), expectedSlot);
    const int gap = distanceFromClient(layout.tabRect(selected), client, align);
    // The selected tab's row stands exactly one page frame from the client area, so nothing may
    // lie between the two.
    if (!buttons)
        QCOMPARE(gap, input.metrics.pageFrame);
    // Bringing a row forward has to exchange places: if two rows shared a slot, one would cover
    // the other.
    for (int row = 0; row < rows; ++row)
        for (int other = row + 1; other < rows; ++other)
            QVERIFY(layout.slotOfRow(row) != layout.slotOfRow(other));
}

void tst_TabLayout::scrolling_data() {
    QTest::addColumn<TabAlign>("align");
    QTest::addColumn<int>("firstVisible");
    QTest::addColumn<int>("show");
    QTest::addColumn<int>("expectedFirst"); // after scrolling `show` into view
    // Three tabs fit, so showing tab 6 makes it the last in view: 6 - 2 = 4 comes first. By the
    // same count the last tab, 9, gives 7.
    QTest::newRow("top: a later tab scrolls forward") << TabAlign::Top << 0 << 6 << 4;
    // Going back, the wanted tab itself becomes the first in view.
    QTest::newRow("top: an earlier tab scrolls back") << TabAlign::Top << 5 << 2 << 2;
    // With 2 first, tabs 2 to 4 are in view, so nothing moves.
    QTest::newRow("top: a tab in view stays") << TabAlign::Top << 2 << 4 << 2;
    QTest::newRow("right: the last tab") << TabAlign::Right << 0 << 9 << 7;
    // A first tab of 40 does not exist among ten; it is brought down to 7 before the scroll back
    // to 0.
    QTest::newRow("left: past the end is clamped") << TabAlign::Left << 40 << 0 << 0;
}

void tst_TabLayout::scrolling() {
    QFETCH(TabAlign, align);
    QFETCH(int, firstVisible);
    QFETCH(int, show);
    QFETCH(int, expectedFirst);
    TabLayoutInput input = tabsOnEdge(align, 300, 10);
    input.firstVisible = firstVisible;
    const TabLayout layout(input);
    QVERIFY(layout.scrolls());
    // Four tabs of 70 need 280, more than the arrows leave: only the last three fit.
    const int room = 300 - Metrics.stripMargin - 2 * Metrics.arrowLength;
    // The expected values of the table rest on exactly three tabs fitting. Should the default
    // metrics change, this fails first and says why.
    QVERIFY(3 * 70 <= room && 4 * 70 > room);
    // Ten tabs less the three that fit: scrolling further would leave a gap after the last one.
    QCOMPARE(layout.maxFirstVisible(), 7);
    QCOMPARE(layout.firstVisible(), std::min(firstVisible, 7));
    // Tabs of a scrolling row continue past the view, so a point on an arrow must belong to the
    // arrow and to no tab beneath it.
    for (ScrollArrow arrow : {ScrollArrow::Back, ScrollArrow::Forward}) {
        const QRect r = layout.arrowRect(arrow);
        QVERIFY(QRect(QPoint(0, 0), input.stripSize).contains(r));
        QVERIFY2(!r.intersects(layout.tabArea()), qPrintable(text(r)));
        QCOMPARE(layout.arrowAt(r.center()), std::optional<ScrollArrow>(arrow));
        QCOMPARE(layout.tabAt(r.center()), std::nullopt);
    }
    // The tab before the first in view showed as a sliver in the start margin.
    for (int i = 0; i < layout.firstVisible(); ++i)
        QVERIFY2(layout.visibleTabRect(i).isEmpty(), qPrintable(text(layout.visibleTabRect(i))));
    // An arrow is enabled only while there is somewhere to go: Back is off at 0 and Forward at 7.
    QCOMPARE(layout.canScroll(ScrollArrow::Back), layout.firstVisible() > 0);
    QCOMPARE(layout.canScroll(ScrollArrow::Forward), layout.firstVisible() < 7);

    // This only works out the index. It takes effect once it is passed in as firstVisible of a new
    // layout.
    const int first = layout.firstVisibleShowing(show);
    QCOMPARE(first, expectedFirst);
    input.firstVisible = first;
    const TabLayout shown(input);
    QCOMPARE(shown.visibleTabRect(show), shown.tabRect(show));
}

// An empty strip keeps the thickness of one row, so the client area does not jump when the first
// tab is added.
void tst_TabLayout::noTabsKeepOneRow() {
    TabLayoutInput input(Metrics);
    input.stripSize = QSize(300, 200);
    input.rowThickness = RowThickness;
    const TabLayout empty(input);
    input.lengths = testing::listedLengths({70});
    const TabLayout one(input);
    QCOMPARE(empty.rowCount(), 1);
    QCOMPARE(empty.clientRect(), one.clientRect());
    QCOMPARE(empty.tabAt(QPoint(5, 5)), std::nullopt);
}

// The offsets along a row once summed in an int: 2,400 tabs of a 100,000-character
// caption overflowed it, and the strip stopped scrolling and laid tabs past its end.
void tst_TabLayout::longRowsDoNotOverflow_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("tabLength");
    QTest::addColumn<int>("stripLength");
    // 2,400 x 1,000,000 is 2.4 billion, past the 2,147,483,647 an int holds.
    QTest::newRow("long captions") << 2400 << 1000000 << 640;
    // Each length is valid on its own, but the sum passes the limit as soon as a second tab is
    // added.
    QTest::newRow("longest tabs") << 3 << std::numeric_limits<int>::max() << 640;
    // The strip is large too: 200 x 16,000,000 is 3.2 billion, and a single tab is as long as the
    // whole strip.
    QTest::newRow("widest strip, many tabs") << 200 << 16000000 << 16000000;
}

void tst_TabLayout::longRowsDoNotOverflow() {
    QFETCH(int, count);
    QFETCH(int, tabLength);
    QFETCH(int, stripLength);
    TabLayoutInput input(Metrics);
    input.stripSize = QSize(stripLength, 200);
    input.lengths = testing::listedLengths(std::vector<int>(std::size_t(count), tabLength));
    input.rowThickness = RowThickness;
    // Start, middle and end of the row, for 2,400 tabs 0, 1200 and 2399, as offsets only grow past
    // the limit further along.
    for (int first : {0, count / 2, count - 1}) {
        input.firstVisible = first;
        const TabLayout layout(input);
        QVERIFY(layout.scrolls());
        // No tab fits the view whole, so each one can be the first in view, even the last.
        QCOMPARE(layout.maxFirstVisible(), count - 1);
        QCOMPARE(layout.firstVisible(), first);
        // The first tab in view starts the row, cut to the view; the next lies beyond it.
        const QRect shown = layout.visibleTabRect(first);
        QCOMPARE(shown.left(), input.metrics.stripMargin);
        // The Back arrow is the nearer of the two, so the view ends before it.
        QVERIFY2(shown.right() < layout.arrowRect(ScrollArrow::Back).left(),
                 qPrintable(text(shown)));
        QCOMPARE(layout.tabAt(shown.center()), std::optional<int>(first));
        // An offset that wrapped round would turn negative and put the next tab to the left of
        // this one; the check on the tab before covers the other direction.
        if (first + 1 < count)
            QVERIFY(layout.tabRect(first + 1).left() > shown.right());
        if (first > 0)
            QVERIFY(layout.tabRect(first - 1).right() < shown.left());
        QCOMPARE(layout.firstVisibleShowing(count - 1), count - 1);
    }
}

void tst_TabLayout::separatorsCentredBetweenButtons_data() {
    QTest::addColumn<TabAlign>("align");
    QTest::newRow("top") << TabAlign::Top;
    QTest::newRow("left") << TabAlign::Left;
    QTest::newRow("bottom") << TabAlign::Bottom;
    QTest::newRow("right") << TabAlign::Right;
}

// The etched separators stood a pixel closer to the button after them.
void tst_TabLayout::separatorsCentredBetweenButtons() {
    QFETCH(TabAlign, align);
    // Four buttons of 70 take 280 of 400, which leaves room for the spacing without scrolling or a
    // second row.
    TabLayoutInput input = tabsOnEdge(align, 400, 4);
    input.style.buttons = true;
    input.style.flatButtons = true;
    input.style.flatSeparators = true;
    const TabLayout layout(input);
    // One between each two neighbours and none after the last button.
    QCOMPARE(layout.separators().size(), std::size_t(3));
    const auto along = [&](QPoint p) { return isVertical(align) ? p.y() : p.x(); };
    for (int i = 0; i < 3; ++i) {
        const QRect before = layout.tabRect(i), after = layout.tabRect(i + 1);
        const int first = along(layout.separators()[std::size_t(i)].p1());
        // The line starts at p1 and covers separatorWidth pixels, the first included. As an
        // example, with a width of 2, a button ending at 10, a line from 14 to 15 and the next
        // button at 19, both gaps are 3.
        const int last = first + Metrics.separatorWidth - 1;
        const int end = isVertical(align) ? before.bottom() : before.right();
        const int start = isVertical(align) ? after.top() : after.left();
        QCOMPARE(first - end - 1, start - last - 1);
        // Equal gaps could also be zero or negative, with the line touching or crossing the
        // buttons.
        QVERIFY(first - end - 1 > 0);
    }
}

void tst_TabLayout::manyRowsPlaceWhatShows_data() {
    QTest::addColumn<TabAlign>("align");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<int>("selected");
    // clang-format off
    QTest::newRow("top, tabs, first row selected")    << TabAlign::Top    << false << 0;
    QTest::newRow("top, tabs, a middle row selected") << TabAlign::Top    << false << 611;
    QTest::newRow("top, buttons")                     << TabAlign::Top    << true  << 611;
    QTest::newRow("bottom, tabs")                     << TabAlign::Bottom << false << 923;
    QTest::newRow("left, tabs")                       << TabAlign::Left   << false << 611;
    QTest::newRow("right, buttons")                   << TabAlign::Right  << true  << 5;
    // clang-format on
}

// Rows of many tabs need far more than the strip: only those in view and the selected
// tab's are placed. Every other tab must still be found where a strip deep enough to
// show every row puts it, and be hit there.
void tst_TabLayout::manyRowsPlaceWhatShows() {
    QFETCH(TabAlign, align);
    QFETCH(bool, buttons);
    QFETCH(int, selected);
    constexpr int Count = 1000;
    constexpr int Across = 200;
    // Lengths from 40 to 109 in a mixed order, 40, 69, 98, 57 and so on, so that rows hold
    // different numbers of tabs and a row cannot be found by plain division.
    std::vector<int> lengths;
    for (int i = 0; i < Count; ++i)
        lengths.push_back(40 + (i * 29) % 70);
    // Only the depth varies. The length along the tabs stays 400, so both strips wrap into the
    // same rows and can be compared tab by tab.
    const auto input = [&](int across) {
        TabLayoutInput made(Metrics);
        made.stripSize = isVertical(align) ? QSize(across, 400) : QSize(400, across);
        made.lengths = testing::listedLengths(lengths);
        made.rowThickness = RowThickness;
        made.style.align = align;
        made.style.multiLine = true;
        made.style.buttons = buttons;
        made.selected = selected;
        return made;
    };
    const TabLayout thin(input(Across));
    // Makes sure the case is the one meant: the rows need more than ten times the depth there is,
    // and fewer than 100 of the 1,000 tabs are placed.
    QVERIFY(thin.rowCount() * RowThickness > 10 * Across);
    QVERIFY(thin.laidCount() < Count / 10);
    // Four pixels more than the thickness for each row leave room for spacing, and the added 200
    // for the page; the check on laidCount() confirms that everything is placed.
    const int deepAcross = thin.rowCount() * (RowThickness + 4) + Across;
    const TabLayout deep(input(deepAcross));
    QCOMPARE(deep.laidCount(), Count);
    QCOMPARE(deep.rowCount(), thin.rowCount());
    // On the bottom and the right the deeper strip's rows lie further from its origin.
    const bool far = align == TabAlign::Bottom || align == TabAlign::Right;
    // Rows there are measured from the far edge, which lies this much further out in the deep
    // strip; moving its rectangles back by it makes the coordinates comparable.
    const int deeper = far ? deepAcross - Across : 0;
    const QRect strip(QPoint(0, 0), input(Across).stripSize);
    int laid = 0;
    for (int i = 0; i < Count; ++i) {
        const QRect expected = isVertical(align) ? deep.tabRect(i).translated(-deeper, 0)
                                                 : deep.tabRect(i).translated(0, -deeper);
        // Holds for tabs that were not placed as well: their rectangles must come out the same
        // when asked for.
        QCOMPARE(thin.tabRect(i), expected);
        QCOMPARE(thin.rowOf(i), deep.rowOf(i));
        QCOMPARE(thin.positionInRow(i), deep.positionInRow(i));
        // The point may lie outside the thin strip, and the tab must be found there all the same.
        QCOMPARE(thin.tabAt(expected.center()), std::optional<int>(i));
        const bool shows = expected.intersects(strip);
        // Walks the placed tabs alongside all tabs, which works because laidTab() lists them by
        // rising index. A tab that is not the next placed one must neither show nor be selected.
        if (laid < thin.laidCount() && thin.laidTab(laid) == i)
            ++laid;
        else
            QVERIFY2(!shows && i != selected, qPrintable(QString::number(i)));
    }
    // Had the list been out of order or held a tab twice, the walk would have stuck before its
    // end.
    QCOMPARE(laid, thin.laidCount());
}

// The rows a strip keeps from its last layout, wrapped again after a change, lay out
// as rows wrapped afresh from every length.
void tst_TabLayout::keptRowsLayOutAsFreshOnes() {
    std::vector<int> lengths;
    for (int i = 0; i < 300; ++i)
        lengths.push_back(40 + (i * 31) % 80);
    TabLayoutInput input = tabsOnEdge(TabAlign::Top, 400, 0);
    input.style.multiLine = true;
    input.selected = 150;
    // Must be the room the layout itself has for a row, the length less both margins; rows wrapped
    // to another room would break elsewhere.
    const int room = 400 - 2 * Metrics.stripMargin;
    auto kept = std::make_shared<TabRows>(lengths);
    // Wraps once before the edits, so that there are kept rows for the second wrap to start from.
    kept->wrap(room, 0);
    // The list and the kept rows get the same edits in the same order, as the second index counts
    // after the first edit: removing tab 7 moves the new one from 40 to 39. At 333 it is far
    // longer than the others, at most 119, so the rows around it must break anew.
    lengths.insert(lengths.begin() + 40, 333);
    kept->insert(40, 333);
    lengths.erase(lengths.begin() + 7);
    kept->remove(7);
    kept->wrap(room, 0);
    input.lengths = testing::listedLengths(lengths);
    const TabLayout fresh(input);
    // Set only after the fresh layout was built, so that one wrapped the lengths for itself and
    // this one follows the rows handed in.
    input.rows = kept;
    const TabLayout following(input);
    QCOMPARE(following.rowCount(), fresh.rowCount());
    QCOMPARE(following.laidCount(), fresh.laidCount());
    // Goes through all 300 tabs and not just those placed, since a wrong break far down would not
    // show in the strip.
    for (int i = 0; i < int(lengths.size()); ++i)
        QCOMPARE(following.tabRect(i), fresh.tabRect(i));
    QCOMPARE(following.clientRect(), fresh.clientRect());
}

// Lengths and thickness are plain numbers here, so neither fonts nor a display are needed.
QTEST_GUILESS_MAIN(tst_TabLayout)
#include "tst_tab_layout.moc"
