// What the log repaints as lines come in, recorded from the paint events of the list,
// its scroll bars and the window beneath: the new row when it shows, the bars only
// when they look different.
#include "runtime/line_list_view.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QtTest>

#include <map>

namespace {

// Collects the paint regions of every widget it watches, by name.
class RepaintRecorder final : public QObject {
public:
    void watch(QWidget* widget, const QString& name) {
        names_[widget] = name;
        widget->installEventFilter(this);
    }
    std::map<QString, QRegion> painted;

    QString text() const {
        QStringList parts;
        for (const auto& [name, region] : painted) {
            const QRect r = region.boundingRect();
            parts << QStringLiteral("%1 (%2,%3 %4x%5)")
                         .arg(name)
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height());
        }
        return parts.join(QStringLiteral(", "));
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted[names_.at(object)] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    std::map<QObject*, QString> names_;
};

// A few turns: the bars follow the lines a turn later, and a bar that comes or goes
// lays the list out again a turn after that.
void settle() {
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
}

} // namespace

class tst_LineListRepaint : public QObject {
    Q_OBJECT
private slots:
    void lineRepaintsWhatChanged_data();
    void lineRepaintsWhatChanged();
};

void tst_LineListRepaint::lineRepaintsWhatChanged_data() {
    QTest::addColumn<int>("linesBefore"); // -1: one more than the rows in view
    QTest::addColumn<bool>("rowShows");
    QTest::addColumn<bool>("barsChange");
    // clang-format off
    //                                                 lines   row shows  bars change
    QTest::newRow("into an empty log")              << 0    << true    << false;
    QTest::newRow("a row in view, no bar yet")      << 3    << true    << false;
    QTest::newRow("below the view, handle shrinks") << -1   << false   << true;
    QTest::newRow("below the view, bar the same")   << 5000 << false   << false;
    // clang-format on
}

void tst_LineListRepaint::lineRepaintsWhatChanged() {
    QFETCH(int, linesBefore);
    QFETCH(bool, rowShows);
    QFETCH(bool, barsChange);
    QWidget window;
    window.resize(420, 220);
    rt::LineListView view(&window);
    view.setGeometry(8, 8, 393, 197);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int rowsInView = view.viewport()->height() / view.rowHeight();
    QVERIFY2(rowsInView >= 5, qPrintable(QStringLiteral("%1 rows in view").arg(rowsInView)));
    if (linesBefore < 0)
        linesBefore = rowsInView + 1;
    for (int i = 0; i < linesBefore; ++i)
        view.appendLine(QStringLiteral("Tab_Click:%1  (Text: 'Editor')").arg(i));
    settle();

    RepaintRecorder recorder;
    recorder.watch(&window, QStringLiteral("window"));
    recorder.watch(&view, QStringLiteral("list"));
    recorder.watch(view.viewport(), QStringLiteral("rows"));
    recorder.watch(view.verticalScrollBar(), QStringLiteral("vertical bar"));
    recorder.watch(view.horizontalScrollBar(), QStringLiteral("horizontal bar"));
    const int row = view.count();
    view.appendLine(QStringLiteral("Tab_Click:2  (Text: 'Editor Format')"));
    settle();

    const QString painted = recorder.text();
    QVERIFY2(!recorder.painted.count(QStringLiteral("window")), qPrintable(painted));
    QVERIFY2(!recorder.painted.count(QStringLiteral("list")), qPrintable(painted));
    QVERIFY2(!recorder.painted.count(QStringLiteral("horizontal bar")), qPrintable(painted));
    QCOMPARE(recorder.painted.count(QStringLiteral("vertical bar")) == 1, barsChange);
    const QRect rowRect = view.rowRect(row).intersected(view.viewport()->rect());
    if (rowShows) {
        QVERIFY2(recorder.painted.count(QStringLiteral("rows")), qPrintable(painted));
        QVERIFY2(recorder.painted[QStringLiteral("rows")].subtracted(rowRect).isEmpty(),
                 qPrintable(painted));
    } else {
        QVERIFY2(!recorder.painted.count(QStringLiteral("rows")), qPrintable(painted));
    }
}

QTEST_MAIN(tst_LineListRepaint)
#include "tst_line_list_repaint.moc"
