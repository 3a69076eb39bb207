// The strip tells the layout around it when its natural size changes, and only then.
#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_strip_widget.h"

#include <QtTest>

using namespace controls;

namespace {

// Counts the layout requests that reach a widget: what updateGeometry() sends its parent.
class LayoutRequests final : public QObject {
public:
    // The filter object removes itself from the widget when it is destroyed, so a counter may go
    // out of scope before the widget it watches.
    explicit LayoutRequests(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets the request go on to the widget, so counting it does not keep the
        // window from laying itself out.
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

enum class Action { AddTab, Select, HotTrackOff, AlignLeft, SameStyleAgain, LargerFont, Scroll };

} // namespace

// The macro specialises a Qt template in the global namespace, so it cannot move into the unnamed
// namespace beside the enum.
Q_DECLARE_METATYPE(Action)

class tst_TabStripGeometry : public QObject {
    Q_OBJECT
private slots:
    void naturalSizeChangeAskedForOnce_data();
    void naturalSizeChangeAskedForOnce();
};

void tst_TabStripGeometry::naturalSizeChangeAskedForOnce_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("changesHint");
    // clang-format off
    QTest::newRow("a tab added")               << Action::AddTab         << true;
    QTest::newRow("another tab selected")      << Action::Select         << false;
    QTest::newRow("hot tracking off")          << Action::HotTrackOff    << false;
    QTest::newRow("the tabs on the left")      << Action::AlignLeft      << true;
    QTest::newRow("the same style rebuilt")    << Action::SameStyleAgain << false;
    QTest::newRow("a larger font")             << Action::LargerFont     << true;
    QTest::newRow("the row scrolled")          << Action::Scroll         << false;
    // clang-format on
}

void tst_TabStripGeometry::naturalSizeChangeAskedForOnce() {
    QFETCH(Action, action);
    QFETCH(bool, changesHint);
    TabStripFixture f;
    QVERIFY(f.showTesterTabs());
    TabStripWidget& strip = f.strip();
    // Both hints are taken before the action, because the check at the end compares against them.
    const QSize hint = strip.sizeHint();
    const QSize smallest = strip.minimumSizeHint();
    LayoutRequests requests(&f.window);
    // Delivers whatever showing the tabs left posted, so that the count after the action belongs
    // to the action alone.
    QCoreApplication::processEvents();
    QCOMPARE(requests.count, 0);
    switch (action) {
    case Action::AddTab:
        f.addTab(QStringLiteral("Added"), 1, QStringLiteral("ADDED"));
        break;
    case Action::Select:
        strip.clickTab(3);
        break;
    case Action::HotTrackOff: {
        TabStyle style = strip.tabStyle();
        style.hotTrack = false;
        strip.setTabStyle(style);
        break;
    }
    case Action::AlignLeft:
        f.applyStyle(false, false, false, false, 1);
        break;
    case Action::SameStyleAgain:
        // The alignment is 0 as before, where the case above passes 1 for the left edge.
        f.applyStyle(false, false, false, false, 0);
        break;
    case Action::LargerFont: {
        QFont font = strip.font();
        font.setPointSizeF(font.pointSizeF() * 2);
        strip.setFont(font);
        break;
    }
    case Action::Scroll:
        // A strip whose tabs all fit could not scroll, and the row would then show nothing about
        // scrolling.
        QVERIFY(strip.tabLayout().scrolls());
        strip.scrollTabs(2);
        QCOMPARE(strip.tabLayout().firstVisible(), 2);
        break;
    }
    // updateGeometry() posts its request instead of sending it, so the count stays at zero until
    // the events are processed.
    QCoreApplication::processEvents();
    // First proves that the row's flag is true of the hints themselves. A change in either hint is
    // enough.
    QCOMPARE(strip.sizeHint() != hint || strip.minimumSizeHint() != smallest, changesHint);
    QCOMPARE(requests.count, changesHint ? 1 : 0);
}

QTEST_MAIN(tst_TabStripGeometry)
#include "tst_tab_strip_geometry.moc"
