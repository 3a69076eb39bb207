// The monkey's judge of the strip's events, tested by what it catches: for each step, the
// events a strip may raise pass and the planted wrong ones fail.
#include "components/tab_strip.h"
#include "tests/reliability/monkey_failure.h"
#include "tests/reliability/strip_event_rules.h"

#include <QTest>

using reliability::ActionKind;
using reliability::EventSituation;
using reliability::Journal;
using reliability::JournalEntry;
using reliability::MonkeyAction;
// Qt Test needs these metatypes to carry the three types as data columns.
Q_DECLARE_METATYPE(Journal)
Q_DECLARE_METATYPE(MonkeyAction)
Q_DECLARE_METATYPE(EventSituation)

namespace {

namespace Event = components::TabStripEvent;

// The default tab of 0 serves events checked without a tab, such as TabRightClick; real tabs count
// from 1 here.
JournalEntry raised(int id, int tab = 0) {
    JournalEntry entry(JournalEntry::StripEvent, id);
    entry.tab = tab;
    return entry;
}

// Gives each listed tab its BeforeClick followed at once by its TabClick, so clicks({4, 4}) makes
// four entries. Wrong sequences can't be built this way and are written out entry by entry in the
// rows.
Journal clicks(std::initializer_list<int> tabs) {
    Journal events;
    for (int tab : tabs) {
        events.push_back(raised(Event::BeforeClick, tab));
        events.push_back(raised(Event::TabClick, tab));
    }
    return events;
}

// The meaning of a depends on the kind: a key code for Key, for example. Fields not set here keep
// their defaults.
MonkeyAction step(ActionKind kind, int a = 0, bool rightButton = false) {
    MonkeyAction action;
    action.kind = kind;
    action.a = a;
    action.rightButton = rightButton;
    return action;
}

// Ctrl travels in the sign: Ctrl+Tab is stored as -Qt::Key_Tab. Qt's key codes are positive, so
// the sign is free for this.
MonkeyAction key(int key, bool control = false) {
    return step(ActionKind::Key, control ? -key : key);
}

// Six tabs, the third selected, the tabs on the top edge.
EventSituation situation(bool pressLanded, bool focused, bool ownRules = true, int align = 0) {
    // Filled by position, with align ahead of ownRules, the reverse of the parameter order. The 2
    // is a zero-based index while events number tabs from 1, so the selected tab appears as tab 3
    // in the rows, its neighbours as 2 and 4.
    return {pressLanded, focused, 2, 6, align, ownRules};
}

} // namespace

class tst_StripEventRules : public QObject {
    Q_OBJECT
private slots:
    void judges_data();
    void judges();
};

// Each row gives an action, the strip's state around it and the events raised. The last column
// names the rule that must fail, so accepted and planted wrong sequences share one table.
void tst_StripEventRules::judges_data() {
    QTest::addColumn<MonkeyAction>("action");
    QTest::addColumn<EventSituation>("situation");
    QTest::addColumn<Journal>("events");
    QTest::addColumn<QString>("failure"); // empty: the events pass

    const MonkeyAction leftClick = step(ActionKind::ClickTab);
    const MonkeyAction rightClick = step(ActionKind::ClickTab, 0, true);
    const QString click = QStringLiteral("click events");
    const QString keys = QStringLiteral("key navigation");
    const Journal none;
    // clang-format off
    QTest::newRow("click: one pair")                      << leftClick << situation(true, true)  << clicks({4})    << QString();
    QTest::newRow("click on the selected tab: its pair")  << leftClick << situation(true, true)  << clicks({3})    << QString();
    QTest::newRow("click: nothing raised")                << leftClick << situation(true, true)  << none           << click;
    QTest::newRow("click: BeforeClick alone")             << leftClick << situation(true, true)  << Journal{raised(Event::BeforeClick, 4)} << click;
    QTest::newRow("click: the pair of two tabs")          << leftClick << situation(true, true)  << Journal{raised(Event::BeforeClick, 4), raised(Event::TabClick, 5)} << click;
    // With six tabs the valid numbers are 1 to 6, so even a well-formed pair for 7 is refused.
    QTest::newRow("click: a tab out of range")            << leftClick << situation(true, true)  << clicks({7})    << click;
    QTest::newRow("click: two pairs")                     << leftClick << situation(true, true)  << clicks({4, 4}) << click;
    // The press landed on no tab, so silence is right here, although the same silence fails when
    // the press landed.
    QTest::newRow("click that missed every tab")          << leftClick << situation(false, true) << none           << QString();
    // With ownRules false a click may raise nothing; the tester's own strip fails on the same
    // input.
    QTest::newRow("another strip: nothing on a click")    << leftClick << situation(true, true, false) << none     << QString();
    QTest::newRow("right click: its own event")           << rightClick << situation(true, true) << Journal{raised(Event::TabRightClick)} << QString();
    QTest::newRow("right click that selects")             << rightClick << situation(true, true) << Journal{raised(Event::TabRightClick), raised(Event::BeforeClick, 4), raised(Event::TabClick, 4)} << QStringLiteral("right click events");
    // Two pairs for the same tab pass here but fail for a single click, because a double click
    // contains two presses.
    QTest::newRow("double click: one pair or two")        << step(ActionKind::DoubleClick) << situation(true, true) << clicks({4, 4}) << QString();
    QTest::newRow("double click: nothing")                << step(ActionKind::DoubleClick) << situation(true, true) << none << QStringLiteral("double click events");
    QTest::newRow("Right moves to the next tab")          << key(Qt::Key_Right)  << situation(false, true) << clicks({4}) << QString();
    QTest::newRow("Right raising nothing")                << key(Qt::Key_Right)  << situation(false, true) << none        << keys;
    QTest::newRow("Right to the wrong tab")               << key(Qt::Key_Right)  << situation(false, true) << clicks({2}) << keys;
    // On a side edge the tabs run downwards, so Right is not a move along them and must raise
    // nothing, while Down takes over the step to the next tab.
    QTest::newRow("Right across a side edge's tabs")      << key(Qt::Key_Right)  << situation(false, true, true, 1) << clicks({4}) << keys;
    QTest::newRow("Down along a side edge's tabs")        << key(Qt::Key_Down)   << situation(false, true, true, 3) << clicks({4}) << QString();
    QTest::newRow("Home to the first tab")                << key(Qt::Key_Home)   << situation(false, true) << clicks({1}) << QString();
    QTest::newRow("End to the last tab")                  << key(Qt::Key_End)    << situation(false, true) << clicks({6}) << QString();
    QTest::newRow("Ctrl+Tab to the next")                 << key(Qt::Key_Tab, true)     << situation(false, true) << clicks({4}) << QString();
    // Qt reports Shift+Tab as Key_Backtab, so Shift needs no flag of its own.
    QTest::newRow("Ctrl+Shift+Tab to the previous")       << key(Qt::Key_Backtab, true) << situation(false, true) << clicks({2}) << QString();
    QTest::newRow("Ctrl+Shift+Tab raising nothing")       << key(Qt::Key_Backtab, true) << situation(false, true) << none        << keys;
    QTest::newRow("Tab moves the focus, not the tab")     << key(Qt::Key_Tab)    << situation(false, true) << clicks({4}) << keys;
    // The same pair passes with focus; without it the strip should not have received the key at
    // all.
    QTest::newRow("a key while the strip has no focus")   << key(Qt::Key_Right)  << situation(false, false) << clicks({4}) << keys;
    QTest::newRow("another strip's own keys")             << key(Qt::Key_Backtab, true) << situation(false, true, false) << none << QString();
    QTest::newRow("a command raising a click")            << step(ActionKind::Command) << situation(false, true) << clicks({1}) << QStringLiteral("event without a click on a tab");
    QTest::newRow("the wheel raising nothing")            << step(ActionKind::Wheel, 2) << situation(false, true) << none << QString();
    // clang-format on
}

// The judge returns quietly when the events are acceptable and throws Failed otherwise. Both
// outcomes are reduced to one string, so a single comparison covers passing, failing and failing
// for the wrong reason.
void tst_StripEventRules::judges() {
    QFETCH(MonkeyAction, action);
    QFETCH(EventSituation, situation);
    QFETCH(Journal, events);
    QFETCH(QString, failure);
    // Stays empty if nothing is thrown, which matches the empty failure column of the accepted
    // rows.
    QString failed;
    try {
        reliability::judgeStripEvents(action, situation, events);
    } catch (const reliability::Failed& f) {
        failed = f.failure.invariant;
    }
    QCOMPARE(failed, failure);
}

// No widget is created, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_StripEventRules)
#include "tst_strip_event_rules.moc"
