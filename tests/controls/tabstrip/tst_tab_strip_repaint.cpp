// What the strip repaints, recorded from its paint events as Qt's tab bar tests do:
// hover, focus and the scroll arrows repaint the parts that change, not the strip.
#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_strip_widget.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QtTest>

using namespace controls;

namespace {

// Collects the regions of the paint events that reach a widget.
class RepaintRecorder final : public QObject {
public:
    explicit RepaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

QString text(const QRegion& region) {
    QStringList rects;
    for (const QRect& r : region)
        rects
            << QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return rects.join(QLatin1Char(' '));
}

// Counts the page frames the style is asked to draw.
class FrameCountingStyle final : public QProxyStyle {
public:
    int frames = 0;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameTabWidget)
            ++const_cast<FrameCountingStyle*>(this)->frames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

enum class Action {
    HoverNext,
    HoverOff,
    FocusIn,
    FocusOut,
    ArrowAtStart,
    ArrowForward,
    AddTab,
    SelectTab
};

} // namespace

class tst_TabStripRepaint : public QObject {
    Q_OBJECT
private slots:
    void repaintsWhatChanged_data();
    void repaintsWhatChanged();
    void windowBeneathStaysUnpainted_data();
    void windowBeneathStaysUnpainted();
    void pageFrameDrawnOnce();
};

void tst_TabStripRepaint::repaintsWhatChanged_data() {
    QTest::addColumn<Action>("action");
    QTest::newRow("hover moves to the next tab") << Action::HoverNext;
    QTest::newRow("hover leaves the tabs") << Action::HoverOff;
    QTest::newRow("focus comes in") << Action::FocusIn;
    QTest::newRow("focus goes out") << Action::FocusOut;
    QTest::newRow("back arrow at the start") << Action::ArrowAtStart;
    QTest::newRow("forward arrow scrolls") << Action::ArrowForward;
    // A single row keeps its thickness: the page below the tabs stays as it was.
    QTest::newRow("a tab added") << Action::AddTab;
    QTest::newRow("another tab selected") << Action::SelectTab;
}

void tst_TabStripRepaint::repaintsWhatChanged() {
    QFETCH(Action, action);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    QLineEdit elsewhere(&f.window);
    elsewhere.move(8, 290);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    TabStripWidget& strip = f.strip();
    QVERIFY2(strip.tabLayout().scrolls(), "six tabs overflow the stored width");
    const auto tabRect = [&](int tab) { return strip.tabLayout().visibleTabRect(tab); };
    strip.clickTab(1);
    // The arrows take the focus with a click; that is not what these rows watch.
    if (action == Action::FocusOut || action == Action::ArrowAtStart ||
        action == Action::ArrowForward)
        strip.setFocus();
    else
        elsewhere.setFocus();
    if (action == Action::HoverNext || action == Action::HoverOff)
        QTest::mouseMove(&strip, tabRect(0).center());
    QApplication::processEvents();

    RepaintRecorder recorder(&strip);
    QRegion expected;
    const TabLayout& before = strip.tabLayout();
    switch (action) {
    case Action::HoverNext:
        expected = QRegion(tabRect(0)) + tabRect(1);
        QTest::mouseMove(&strip, tabRect(1).center());
        break;
    case Action::HoverOff:
        expected = tabRect(0);
        QTest::mouseMove(&strip, before.clientRect().center());
        break;
    case Action::FocusIn:
        expected = tabRect(1);
        strip.setFocus();
        break;
    case Action::FocusOut:
        expected = tabRect(1);
        elsewhere.setFocus();
        break;
    case Action::ArrowAtStart:
        expected = before.arrowRect(ScrollArrow::Back);
        QTest::mouseClick(&strip, Qt::LeftButton, {}, expected.boundingRect().center());
        QCOMPARE(strip.tabLayout().firstVisible(), 0);
        break;
    case Action::ArrowForward: {
        expected = QRegion(before.tabArea()) + before.pageJoin() +
                   before.arrowRect(ScrollArrow::Back) + before.arrowRect(ScrollArrow::Forward);
        QTest::mouseClick(&strip, Qt::LeftButton, {},
                          before.arrowRect(ScrollArrow::Forward).center());
        QCOMPARE(strip.tabLayout().firstVisible(), 1);
        break;
    }
    case Action::AddTab:
        expected = QRegion(before.band()) + before.pageJoin();
        f.addTab(QStringLiteral("Added"), 1, QStringLiteral("ADDED"));
        break;
    case Action::SelectTab:
        expected = QRegion(before.band()) + before.pageJoin();
        strip.clickTab(2);
        break;
    }
    QApplication::processEvents();
    QVERIFY2(!recorder.painted.isEmpty(), "the change is repainted");
    // Qt may merge the rectangles of one update into their bounding rectangle.
    QVERIFY2(
        expected.subtracted(recorder.painted).isEmpty() &&
            recorder.painted.subtracted(expected.boundingRect()).isEmpty(),
        qPrintable(
            QStringLiteral("painted %1, expected %2").arg(text(recorder.painted), text(expected))));
}

void tst_TabStripRepaint::windowBeneathStaysUnpainted_data() {
    QTest::addColumn<Action>("action");
    QTest::newRow("hover moves to the next tab") << Action::HoverNext;
    QTest::newRow("a tab added") << Action::AddTab;
    QTest::newRow("another tab selected") << Action::SelectTab;
}

// The strip fills its own background: a repaint of its band repainted the window
// under it first.
void tst_TabStripRepaint::windowBeneathStaysUnpainted() {
    QFETCH(Action, action);
    TabStripFixture f;
    QVERIFY(f.showTesterTabs());
    TabStripWidget& strip = f.strip();
    const auto tabRect = [&](int tab) { return strip.tabLayout().visibleTabRect(tab); };
    QTest::mouseMove(&strip, tabRect(0).center());
    QApplication::processEvents();
    RepaintRecorder window(&f.window);
    RepaintRecorder painted(&strip);
    switch (action) {
    case Action::HoverNext:
        QTest::mouseMove(&strip, tabRect(1).center());
        break;
    case Action::AddTab:
        f.addTab(QStringLiteral("Added"), 1, QStringLiteral("ADDED"));
        break;
    default:
        strip.clickTab(2);
        break;
    }
    QApplication::processEvents();
    QVERIFY2(!painted.painted.isEmpty(), "the change is repainted");
    QVERIFY2(window.painted.isEmpty(),
             qPrintable(QStringLiteral("the window painted %1").arg(text(window.painted))));
}

// The style draws the whole frame whatever is exposed; the strip draws it once per size
// and look, and copies it after.
void tst_TabStripRepaint::pageFrameDrawnOnce() {
    FrameCountingStyle style; // outlives the strip that uses it
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.strip().setStyle(&style);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.strip().repaint();
    const int first = style.frames;
    QCOMPARE(first, 1);
    f.addTab(QStringLiteral("Added"), 1, QStringLiteral("ADDED"));
    QTest::mouseMove(&f.strip(), f.strip().tabLayout().visibleTabRect(0).center());
    f.strip().repaint();
    QApplication::processEvents();
    QCOMPARE(style.frames, first);
    // A new size is a new frame.
    f.strip().resize(f.strip().size() + QSize(0, 20));
    f.strip().repaint();
    QCOMPARE(style.frames, first + 1);
}

QTEST_MAIN(tst_TabStripRepaint)
#include "tst_tab_strip_repaint.moc"
