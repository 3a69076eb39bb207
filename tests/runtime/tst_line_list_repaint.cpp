// What the log repaints as lines come in, recorded from the paint events of the list,
// its scroll bars and the window beneath: the new row when it shows, the bars only
// when they look different.
#include "shown_line_list.h"

#include "runtime/line_list_view.h"

#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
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

QRect handleRect(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}

} // namespace

class tst_LineListRepaint : public QObject {
    Q_OBJECT
private slots:
    void lineRepaintsWhatChanged_data();
    void lineRepaintsWhatChanged();
    void barShowsWhatAFreshPaintShows_data();
    void barShowsWhatAFreshPaintShows();
};

void tst_LineListRepaint::lineRepaintsWhatChanged_data() {
    QTest::addColumn<int>("linesBefore"); // -1: one more than the rows in view
    QTest::addColumn<bool>("rowShows");
    QTest::addColumn<bool>("barsChange");
    QTest::addColumn<bool>("wide"); // lines wider than the list: both bars show
    // clang-format off
    //                                                   lines   row shows  bars change  wide
    QTest::newRow("into an empty log")                << 0    << true    << false     << false;
    QTest::newRow("a row in view, no bar yet")        << 3    << true    << false     << false;
    QTest::newRow("below the view, handle shrinks")   << -1   << false   << true      << false;
    QTest::newRow("below the view, bar the same")     << 5000 << false   << false     << false;
    // The scroll area lays its two bars out again after a range change, raising each
    // over the other: that repainted both on every other line.
    QTest::newRow("below the view, both bars the same") << 5000 << false << false     << true;
    // clang-format on
}

void tst_LineListRepaint::lineRepaintsWhatChanged() {
    QFETCH(int, linesBefore);
    QFETCH(bool, rowShows);
    QFETCH(bool, barsChange);
    QFETCH(bool, wide);
    const QString tail = wide ? QString(100, QLatin1Char('W')) : QString();
    ShownLineList fixture;
    QVERIFY(fixture.exposed());
    QWidget& window = fixture.window;
    rt::LineListView& view = fixture.view;
    const int rowsInView = view.viewport()->height() / view.rowHeight();
    QVERIFY2(rowsInView >= 5, qPrintable(QStringLiteral("%1 rows in view").arg(rowsInView)));
    if (linesBefore < 0)
        linesBefore = rowsInView + 1;
    for (int i = 0; i < linesBefore; ++i)
        view.appendLine(QStringLiteral("Tab_Click:%1  (Text: 'Editor Format')").arg(i) + tail);
    settle();

    RepaintRecorder recorder;
    recorder.watch(&window, QStringLiteral("window"));
    recorder.watch(&view, QStringLiteral("list"));
    recorder.watch(view.viewport(), QStringLiteral("rows"));
    recorder.watch(view.verticalScrollBar(), QStringLiteral("vertical bar"));
    recorder.watch(view.horizontalScrollBar(), QStringLiteral("horizontal bar"));
    const int row = view.count();
    const QRect handleBefore = handleRect(view.verticalScrollBar());
    view.appendLine(QStringLiteral("Tab_Click:2  (Text: 'Editor Format')") + tail);
    settle();
    QCOMPARE(view.horizontalScrollBar()->isVisible(), wide);

    const QString painted = recorder.text();
    QVERIFY2(!recorder.painted.count(QStringLiteral("window")), qPrintable(painted));
    QVERIFY2(!recorder.painted.count(QStringLiteral("list")), qPrintable(painted));
    QVERIFY2(!recorder.painted.count(QStringLiteral("horizontal bar")), qPrintable(painted));
    QCOMPARE(recorder.painted.count(QStringLiteral("vertical bar")) == 1, barsChange);
    // A whole bar is a large fill; only near where the handle was and is changed.
    const QRect handleAfter = handleRect(view.verticalScrollBar());
    const QRegion nearHandle =
        QRegion(handleBefore.adjusted(-4, -4, 4, 4)) | handleAfter.adjusted(-4, -4, 4, 4);
    QVERIFY2(recorder.painted[QStringLiteral("vertical bar")].subtracted(nearHandle).isEmpty(),
             qPrintable(painted));
    const QRect rowRect = view.rowRect(row).intersected(view.viewport()->rect());
    if (rowShows) {
        QVERIFY2(recorder.painted.count(QStringLiteral("rows")), qPrintable(painted));
        QVERIFY2(recorder.painted[QStringLiteral("rows")].subtracted(rowRect).isEmpty(),
                 qPrintable(painted));
    } else {
        QVERIFY2(!recorder.painted.count(QStringLiteral("rows")), qPrintable(painted));
    }
}

void tst_LineListRepaint::barShowsWhatAFreshPaintShows_data() {
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<bool>("atEnd"); // scrolled to the last line first
    // clang-format off
    //                                            lines  at end
    QTest::newRow("a long handle shrinking")    << 12   << false;
    QTest::newRow("the handle leaving the end") << 30   << true;
    QTest::newRow("the handle at its least")    << 3000 << true;
    // clang-format on
}

// The bar repaints only part of itself as lines come in: what the window shows of it
// must be what painting the whole bar afresh gives.
void tst_LineListRepaint::barShowsWhatAFreshPaintShows() {
    QFETCH(int, linesBefore);
    QFETCH(bool, atEnd);
    ShownLineList fixture;
    QVERIFY(fixture.exposed());
    QWidget& window = fixture.window;
    rt::LineListView& view = fixture.view;
    for (int i = 0; i < linesBefore; ++i)
        view.appendLine(QStringLiteral("Tab_Click:%1  (Text: 'Editor')").arg(i));
    settle();
    QScrollBar* bar = view.verticalScrollBar();
    if (atEnd)
        bar->setValue(bar->maximum());
    settle();
    for (int line = 0; line < 8; ++line) {
        view.appendLine(QStringLiteral("Tab_Click:1  (Text: 'Editor')"));
        settle();
        const QRect place(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        const QImage shown = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .copy(place)
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shown == fresh, qPrintable(QStringLiteral("after line %1").arg(line + 1)));
    }
}

QTEST_MAIN(tst_LineListRepaint)
#include "tst_line_list_repaint.moc"
