// The log's scroll bars as lines come in and the list changes size: each shows exactly
// when its content no longer fits, with the range that reaches the last row or column.
#include "shown_line_list.h"

#include "runtime/line_list_view.h"

#include <QScrollBar>
#include <QtTest>

class tst_LineListScrollBars : public QObject {
    Q_OBJECT
private slots:
    void barsShowWhenNeeded_data();
    void barsShowWhenNeeded();
};

void tst_LineListScrollBars::barsShowWhenNeeded_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("wide");       // the last line is wider than the list
    QTest::addColumn<int>("finalHeight"); // the list's height once the lines are in
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    // clang-format off
    //                                          lines  wide    height  vertical horizontal
    QTest::newRow("a few short lines")        << 3   << false << 197  << false << false;
    QTest::newRow("more lines than rows")     << 50  << false << 197  << true  << false;
    QTest::newRow("a wide line")              << 3   << true  << 197  << false << true;
    QTest::newRow("many lines, one wide")     << 50  << true  << 197  << true  << true;
    QTest::newRow("made tall enough for all") << 50  << false << 1900 << false << false;
    QTest::newRow("tall enough, one wide")    << 50  << true  << 1900 << false << true;
    // clang-format on
}

void tst_LineListScrollBars::barsShowWhenNeeded() {
    QFETCH(int, lines);
    QFETCH(bool, wide);
    QFETCH(int, finalHeight);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    ShownLineList fixture(2000);
    QVERIFY(fixture.exposed());
    rt::LineListView& view = fixture.view;
    // One line per turn, as clicks come, and then all the rest in one.
    for (int i = 0; i < lines; ++i) {
        const bool last = i == lines - 1;
        view.appendLine(QStringLiteral("Tab_Click:%1  (Text: 'Editor')").arg(i) +
                        (last && wide ? QString(100, QLatin1Char('W')) : QString()));
        if (i < 20 || last)
            QApplication::processEvents();
    }
    view.resize(393, finalHeight);
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();

    QScrollBar* down = view.verticalScrollBar();
    QScrollBar* across = view.horizontalScrollBar();
    QCOMPARE(down->isVisible(), vertical);
    QCOMPARE(across->isVisible(), horizontal);
    const int fullRows = view.viewport()->height() / view.rowHeight();
    QCOMPARE(down->maximum(), std::max(lines - fullRows, 0));
    QCOMPARE(across->maximum() > 0, horizontal);
}

QTEST_MAIN(tst_LineListScrollBars)
#include "tst_line_list_scroll_bars.moc"
