/*
 * Feeds made-up rectangles of tabs, their visible area and the client area to placeTabs, and
 * checks which tab shows first, how much of it shows, which edge the tabs are on and how many rows
 * they form. No real strip is needed, so scrolled and overlapping layouts can be given exactly.
 */
#include "tests/reliability/tab_edge.h"

#include <QTest>

using Rects = std::vector<QRect>;
Q_DECLARE_METATYPE(Rects)

class tst_TabEdge : public QObject {
    Q_OBJECT
private slots:
    void places_data();
    void places();
};

void tst_TabEdge::places_data() {
    // Rectangles in the strip's coordinates; -1 is none.
    QTest::addColumn<Rects>("tabs");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<QRect>("firstPart");
    // 0 is top, 1 left, 2 bottom and 3 right, as the first four rows show.
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("rows");
    // clang-format off
    QTest::newRow("top, one row")            << Rects{{0, 0, 60, 28}, {60, 0, 70, 28}} << QRect(0, 0, 200, 28) << QRect(2, 30, 196, 100) << false << 0 << QRect(0, 0, 60, 28) << 0 << 1;
    QTest::newRow("left")                    << Rects{{0, 0, 28, 60}} << QRect(0, 0, 28, 120) << QRect(30, 2, 100, 100) << true << 0 << QRect(0, 0, 28, 60) << 1 << 1;
    QTest::newRow("bottom")                  << Rects{{0, 100, 60, 28}} << QRect(0, 100, 200, 28) << QRect(2, 2, 196, 96) << false << 0 << QRect(0, 100, 60, 28) << 2 << 1;
    QTest::newRow("right")                   << Rects{{170, 0, 28, 60}} << QRect(170, 0, 28, 100) << QRect(2, 2, 166, 96) << true << 0 << QRect(170, 0, 28, 60) << 3 << 1;
    // The tops differ, 0 and 28, which makes two rows; tabs side by side with the same top make
    // one.
    QTest::newRow("two rows on top")         << Rects{{0, 0, 60, 28}, {0, 28, 60, 28}} << QRect(0, 0, 200, 56) << QRect(2, 58, 196, 40) << false << 0 << QRect(0, 0, 60, 28) << 0 << 2;
    // The view reaches down to 200 and covers the client area from 10, so no edge can be told,
    // though a tab is shown.
    QTest::newRow("over the client area")    << Rects{{0, 0, 60, 28}} << QRect(0, 0, 200, 200) << QRect(0, 10, 200, 100) << false << 0 << QRect(0, 0, 60, 28) << -1 << 1;
    QTest::newRow("no tabs")                 << Rects{} << QRect(0, 0, 200, 28) << QRect(2, 30, 196, 100) << false << -1 << QRect() << -1 << 0;
    // The first tab ends at -80 + 70 = -10, wholly out of view. The second runs from -10 to 50 and
    // is cut at 0, so tab 1 shows with a width of 50.
    QTest::newRow("horizontal, scrolled")    << Rects{{-80, 0, 70, 28}, {-10, 0, 60, 28}, {50, 0, 80, 28}} << QRect(0, 0, 100, 28) << QRect(2, 30, 96, 50) << false << 1 << QRect(0, 0, 50, 28) << 0 << 1;
    // A right-hand bar 11 pixels long, its only tab scrolled below it.
    QTest::newRow("right, tab out of view")  << Rects{{247, 11, 28, 76}} << QRect(247, 0, 28, 11) << QRect(2, 2, 245, 8) << true << -1 << QRect() << -1 << 0;
    // The view is 11 high. The middle tab runs from -94 to -94 + 105 = 11 and fills it; the first
    // ends at -369 and the last starts at 11, just outside.
    QTest::newRow("right, tabs above below") << Rects{{247, -442, 28, 73}, {247, -94, 28, 105}, {247, 11, 28, 91}} << QRect(247, 0, 28, 11) << QRect(2, 2, 245, 8) << true << 1 << QRect(247, 0, 28, 11) << 3 << 1;
    // clang-format on
}

void tst_TabEdge::places() {
    QFETCH(Rects, tabs);
    QFETCH(QRect, view);
    QFETCH(QRect, client);
    QFETCH(bool, vertical);
    QFETCH(int, firstShown);
    QFETCH(QRect, firstPart);
    QFETCH(int, edge);
    QFETCH(int, rows);
    const reliability::TabPlacement placement =
        reliability::placeTabs(tabs, view, client, vertical);
    // An absent value is turned into -1, the "none" of the data columns.
    QCOMPARE(placement.firstShown.value_or(-1), firstShown);
    QCOMPARE(placement.firstShownPart, firstPart);
    QCOMPARE(placement.edge.value_or(-1), edge);
    QCOMPARE(placement.rows, rows);
}

QTEST_MAIN(tst_TabEdge)
#include "tst_tab_edge.moc"
