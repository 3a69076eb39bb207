#include "contract_values.h"
#include "hosted_component.h"
#include "tab_strip_contract.h"

#include "components/tab_strip.h"
#include "tests/support/error_of.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace conformance {

namespace Id = components::TabStripId;
using testing::errorOf;

namespace {

// What a tab click raises, BeforeClick and TabClick naming the tab.
QStringList clickOf(int tab) {
    return {QStringLiteral("BeforeClick ") + QString::number(tab),
            QStringLiteral("TabClick ") + QString::number(tab)};
}

// The argument types of each event, and what the strip answered inside each handler:
// the tab that lTab names, and the selection, unchanged in BeforeClick and whole in
// TabClick. The empty text when all is right.
QString handlerFault(const ClickRecorder& events, int selectedBefore) {
    for (const RaisedEvent& event : events.events) {
        if (!event.readError.isEmpty())
            return event.line + QStringLiteral(": a read inside the handler failed: ") +
                   event.readError;
        const bool before = event.line.startsWith(QLatin1String("BeforeClick"));
        const bool click = event.line.startsWith(QLatin1String("TabClick"));
        if (event.line == QLatin1String("TabRightClick") && !event.argumentTypes.isEmpty())
            return QStringLiteral("TabRightClick came with arguments ") + event.argumentTypes;
        if (!before && !click)
            continue;
        const QString types =
            before ? QStringLiteral("VT_I4 VT_BYREF|VT_BOOL") : QStringLiteral("VT_I4");
        if (event.argumentTypes != types)
            return event.line + QStringLiteral(" came with ") + event.argumentTypes +
                   QStringLiteral(", expected ") + types;
        const int selected = before ? selectedBefore : event.lTab;
        if (event.selected != selected)
            return event.line + QStringLiteral(": SelectedTab reads %1 inside the handler, "
                                               "expected %2")
                                    .arg(event.selected)
                                    .arg(selected);
    }
    return {};
}

// Two push buttons after the strip in the host's focus chain, so that the Tab key
// goes from the second through the strip to the first.
struct FocusNeighbours {
    explicit FocusNeighbours(HostedStrip& s)
        : lead(QStringLiteral("lead"), &s.host), trail(QStringLiteral("trail"), &s.host) {
        lead.setObjectName(QStringLiteral("lead"));
        trail.setObjectName(QStringLiteral("trail"));
        lead.setGeometry(0, s.host.height() - 24, 60, 24);
        trail.setGeometry(70, s.host.height() - 24, 60, 24);
        lead.show();
        trail.show();
    }
    QPushButton lead;
    QPushButton trail;
};

QString focusName() {
    const QWidget* now = QApplication::focusWidget();
    if (!now)
        return QStringLiteral("nothing");
    const QString name = now->objectName();
    return QLatin1String(now->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" \"") + name + QLatin1Char('"'));
}

// Gives the strip the focus as a user does, with the Tab key from the control before it.
bool tabInto(HostedStrip& s, FocusNeighbours& around) {
    around.trail.setFocus(Qt::OtherFocusReason);
    s.pressKey(Qt::Key_Tab);
    return s.hasFocus();
}

} // namespace

// Mouse clicks on the tester's six tabs, tab 1 selected: the events in order with
// their tab, and what the strip answers inside each handler. Tab 0 is the last that
// shows without scrolling.
void TabStripContract::mouseClickEvents_data() {
    QTest::addColumn<int>("tab");
    // clang-format off
    QTest::newRow("another tab")      << 3;
    QTest::newRow("the selected tab") << 1;
    QTest::newRow("the last in view") << 0;
    // clang-format on
}

void TabStripContract::mouseClickEvents() {
    QFETCH(int, tab);
    HostedStrip s;
    s.addTesterTabs();
    const TabMap map = s.scanShowing(std::max(tab, 1));
    // The tabs stand in one row from the left, tab 1 first: the tabs in view, as
    // BeforeClick names them, count up one by one from it.
    std::vector<std::pair<int, int>> byPlace;
    for (int found : map.tabs())
        byPlace.emplace_back(map.pointOf(found)->x(), found);
    std::sort(byPlace.begin(), byPlace.end());
    QStringList order, expected;
    for (const auto& [x, found] : byPlace) {
        order << QString::number(found);
        expected << QString::number(expected.size() + 1);
    }
    QVERIFY2(order == expected,
             qPrintable(QStringLiteral("BeforeClick names the tabs from left to right ") +
                        order.join(QLatin1Char(' ')) + QStringLiteral(", expected ") +
                        expected.join(QLatin1Char(' '))));
    if (tab == 0 && !byPlace.empty())
        tab = byPlace.back().second;
    const auto point = map.pointOf(tab);
    QVERIFY2(point, qPrintable(map.missingTabReason(tab)));
    QCOMPARE(s.selected(), 1);
    s.click(*point);
    const QString mismatch =
        eventListMismatch(QStringLiteral("a click on tab ") + QString::number(tab), clickOf(tab),
                          s.events.clickLines());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QString fault = handlerFault(s.events, 1);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (const RaisedEvent& event : s.events.events)
        if (event.lTab != 0)
            QCOMPARE(event.caption, QString::fromLatin1(TesterCaptions[tab - 1]));
    QCOMPARE(s.selected(), tab);
}

// The keys that move the selection along a top row, pressed in turn with the strip in
// the focus: the same events as a click.
void TabStripContract::keyboardClickEvents_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected");
    const int right = Qt::Key_Right, left = Qt::Key_Left, home = Qt::Key_Home, end = Qt::Key_End;
    // clang-format off
    QTest::newRow("Right")          << QList<int>{right}        << clickOf(2)               << 2;
    QTest::newRow("Right twice")    << QList<int>{right, right} << clickOf(2) + clickOf(3)  << 3;
    QTest::newRow("End")            << QList<int>{end}          << clickOf(6)               << 6;
    QTest::newRow("End, then Left") << QList<int>{end, left}    << clickOf(6) + clickOf(5)  << 5;
    QTest::newRow("End, then Home") << QList<int>{end, home}    << clickOf(6) + clickOf(1)  << 1;
    // clang-format on
}

void TabStripContract::keyboardClickEvents() {
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    HostedStrip s;
    s.addTesterTabs();
    QVERIFY(s.activate());
    FocusNeighbours around(s);
    QVERIFY2(tabInto(s, around),
             qPrintable(QStringLiteral("the Tab key does not bring the focus into the strip; it "
                                       "is on ") +
                        focusName()));
    s.events.clear();
    for (int key : keys)
        s.pressKey(Qt::Key(key));
    const QString mismatch =
        eventListMismatch(QTest::currentDataTag(), lines, s.events.clickLines());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Tab 1 is selected before the first key only.
    const QString fault = handlerFault(s.events, 1);
    QVERIFY2(fault.isEmpty() || keys.size() > 1, qPrintable(fault));
    QCOMPARE(s.selected(), selected);
}

// A right click on a tab raises TabRightClick alone and selects nothing.
void TabStripContract::rightClickSelectsNothing() {
    HostedStrip s;
    s.addTesterTabs();
    const TabMap map = s.scanShowing(3);
    const auto point = map.pointOf(3);
    QVERIFY2(point, qPrintable(map.missingTabReason(3)));
    s.click(*point, Qt::RightButton);
    const QString mismatch =
        eventListMismatch(QStringLiteral("a right click on tab 3"),
                          {QStringLiteral("TabRightClick")}, s.events.clickLines());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QString fault = handlerFault(s.events, 1);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(s.selected() == 1, qPrintable(QStringLiteral("a right click on tab 3 selected tab ") +
                                           QString::number(s.selected())));
}

// A BeforeClick handler that cancels keeps the selection where it was, and no TabClick
// follows, by the mouse and by the keyboard.
void TabStripContract::cancelHonoured_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("a click") << false;
    QTest::newRow("the Right key") << true;
}

void TabStripContract::cancelHonoured() {
    QFETCH(bool, byKey);
    HostedStrip s;
    s.addTesterTabs();
    const TabMap map = s.scanShowing(2);
    const auto point = map.pointOf(2);
    QVERIFY2(point, qPrintable(map.missingTabReason(2)));
    QVERIFY(s.activate());
    FocusNeighbours around(s);
    if (byKey)
        QVERIFY2(tabInto(s, around), qPrintable(QStringLiteral("the focus is on ") + focusName()));
    s.events.clear();
    s.events.cancelBeforeClick = true;
    if (byKey)
        s.pressKey(Qt::Key_Right);
    else
        s.click(*point);
    const QString mismatch =
        eventListMismatch(QStringLiteral("tab 2 chosen, BeforeClick cancelled"),
                          {QStringLiteral("BeforeClick 2")}, s.events.clickLines());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(s.selected() == 1, qPrintable(QStringLiteral("the cancelled click selected tab ") +
                                           QString::number(s.selected())));
}

// Handlers that call back into the strip while it raises its events.
void TabStripContract::handlersCallBack_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");     // after the click
    QTest::addColumn<QString>("selected"); // the key of the selected tab after it, or ""
    // clang-format off
    QTest::newRow("BeforeClick adds a tab in front")  << "before: add first"   << "NEW EDITOR FORMAT GENERAL" << "GENERAL";
    QTest::newRow("TabClick removes the clicked tab") << "click: remove lTab"  << "EDITOR FORMAT"             << "";
    QTest::newRow("BeforeClick removes the clicked")  << "before: remove lTab" << "EDITOR FORMAT"             << "";
    QTest::newRow("TabClick clears the strip")        << "click: clear"        << ""                          << "";
    // clang-format on
}

void TabStripContract::handlersCallBack() {
    QFETCH(QString, action);
    QFETCH(QString, keys);
    QFETCH(QString, selected);
    HostedStrip s;
    s.addTesterTabs(3);
    const TabMap map = s.scanShowing(3);
    const auto point = map.pointOf(3);
    QVERIFY2(point, qPrintable(map.missingTabReason(3)));
    const QString when = action.section(QStringLiteral(": "), 0, 0);
    const QString what = action.section(QStringLiteral(": "), 1);
    bool done = false;
    s.events.during = [&](const RaisedEvent& event) {
        if (done ||
            !event.line.startsWith(when == QLatin1String("before") ? "BeforeClick" : "TabClick"))
            return;
        done = true;
        if (what == QLatin1String("add first"))
            s.strip().call(Id::AddTab, {text("New"), i4(0), text("1"), text("NEW")});
        else if (what == QLatin1String("remove lTab"))
            s.strip().call(Id::RemoveTab, {hosting::Variant::text(QString::number(event.lTab))});
        else
            s.strip().call(Id::ClearTabs);
    };
    s.click(*point);
    s.events.during = nullptr;
    QVERIFY(done);
    QCOMPARE(s.keys(), keys);
    // Every lTab named a tab that the reads inside the handler accepted.
    for (const RaisedEvent& event : s.events.events)
        QVERIFY2(event.readError.isEmpty(),
                 qPrintable(event.line + QStringLiteral(": ") + event.readError));
    if (!selected.isEmpty())
        QCOMPARE(s.strip().get(Id::TabKey, {s.strip().get(Id::SelectedTab)}).toText(), selected);
    const QString error =
        errorOf([&] { s.strip().get(Id::TabKey, {s.strip().get(Id::SelectedTab)}); });
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TabStripContract::callsRaiseNoClickEvents() {
    HostedStrip s;
    s.addTabs(4);
    s.strip().call(Id::RemoveTab, {text("1")});
    s.strip().call(Id::AddTab, {text("x"), i4(1), text("2"), text("X")});
    s.applyStyle(true, true, true, true, false, 3);
    s.strip().get(Id::ClientLeft);
    s.strip().call(Id::ClearTabs);
    QCOMPARE(s.events.clickLines(), QStringList());
}

// The whole strip is one stop of the Tab key, forward and back: the key that brings the
// focus in takes it on to the next control.
void TabStripContract::oneTabStop_data() {
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("tabs");
    // clang-format off
    QTest::newRow("Tab, the tester's six")        << false << 6;
    QTest::newRow("Shift+Tab, the tester's six")  << true  << 6;
    QTest::newRow("Tab, a row that scrolls")      << false << 30;
    QTest::newRow("Tab, no tabs")                 << false << 0;
    // clang-format on
}

void TabStripContract::oneTabStop() {
    QFETCH(bool, backward);
    QFETCH(int, tabs);
    HostedStrip s;
    s.addTabs(tabs);
    QVERIFY(s.activate());
    FocusNeighbours around(s);
    QPushButton& from = backward ? around.lead : around.trail;
    QPushButton& to = backward ? around.trail : around.lead;
    from.setFocus(Qt::OtherFocusReason);
    const Qt::KeyboardModifiers modifiers = backward ? Qt::ShiftModifier : Qt::NoModifier;
    const Qt::Key key = backward ? Qt::Key_Backtab : Qt::Key_Tab;
    s.pressKey(key, modifiers);
    QVERIFY2(s.hasFocus(),
             qPrintable(QStringLiteral("the key passes over the strip: the focus went from \"") +
                        from.objectName() + QStringLiteral("\" to ") + focusName()));
    QStringList stops{focusName()};
    for (int press = 0; press < 4 && s.hasFocus(); ++press) {
        s.pressKey(key, modifiers);
        if (s.hasFocus())
            stops << focusName();
    }
    QVERIFY2(
        stops.size() == 1,
        qPrintable(QStringLiteral("the key stops %1 times inside the strip: ").arg(stops.size()) +
                   stops.join(QStringLiteral(", "))));
    QVERIFY2(QApplication::focusWidget() == &to,
             qPrintable(QStringLiteral("from the strip the key went to ") + focusName()));
}

// The container raises GotFocus as the focus enters the strip and LostFocus as it
// leaves, each once, however the focus comes.
void TabStripContract::focusEvents_data() {
    QTest::addColumn<QString>("enter");
    // clang-format off
    QTest::newRow("the Tab key")    << "tab";
    QTest::newRow("a click on a tab") << "click";
    // clang-format on
}

void TabStripContract::focusEvents() {
    QFETCH(QString, enter);
    HostedStrip s;
    s.addTesterTabs();
    const TabMap map = s.scanShowing(2);
    const auto point = map.pointOf(2);
    QVERIFY2(point, qPrintable(map.missingTabReason(2)));
    QVERIFY(s.activate());
    FocusNeighbours around(s);
    around.trail.setFocus(Qt::OtherFocusReason);
    s.events.clear();
    if (enter == QLatin1String("tab"))
        s.pressKey(Qt::Key_Tab);
    else
        s.click(*point);
    QString mismatch = eventListMismatch(QStringLiteral("the focus brought in by ") + enter,
                                         {QStringLiteral("GotFocus")}, s.events.focusLines());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QStringLiteral("\n  (the focus is on ") +
                                            focusName() + QLatin1Char(')')));
    around.lead.setFocus(Qt::OtherFocusReason);
    mismatch = eventListMismatch(QStringLiteral("the focus moved on to a button"),
                                 {QStringLiteral("GotFocus"), QStringLiteral("LostFocus")},
                                 s.events.focusLines());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

} // namespace conformance
