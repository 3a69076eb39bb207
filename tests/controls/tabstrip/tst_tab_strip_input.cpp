// Input through real events on a shown strip: clicks, a cancelling handler, right
// clicks, keys, hot tracking, the wheel, and handlers that call back into the strip.
#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/tab_strip_contract.h"

#include <QtTest>

using namespace controls;
namespace M = hosting::TabStripMember;

namespace {

// What a handler does when it calls back into the strip.
enum class Reentry { Read, RemoveClicked, RemoveFirst, Clear };

} // namespace

// Lets the enum travel through the test table, whose columns hold their values as QVariant.
Q_DECLARE_METATYPE(Reentry)

class tst_TabStripInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so every row
    // starts with a new strip, an empty log and tab 1 selected.
    void init();
    void cleanup();

    void leftClick();
    void cancelledClick();
    void rightClick();
    void keys_data();
    void keys();
    void focusByClickAndTab();
    void hotTracking();
    void wheelScrollsWithoutSelecting();
    void arrowButtonsScroll();
    void heldArrowRepeatsToTheEnd();
    void arrowClickLeavesTheFocus();
    void reentry_data();
    void reentry();

private:
    // Takes a zero-based tab. The visible part of the rectangle is used, so the point can be
    // clicked even when scrolling cuts the tab short.
    QPoint centreOf(int tab) const { return f->strip().tabLayout().visibleTabRect(tab).center(); }
    // Read through the component, so it is 1-based as a host sees it, and 0 when no tab is left.
    int selected() const { return f->component->get(M::SelectedTab).toInt32(); }

    std::unique_ptr<TabStripFixture> f;
};

void tst_TabStripInput::init() {
    f = std::make_unique<TabStripFixture>();
    f->attachImages();
    f->addTesterTabs();
    f->window.show();
    // The clicks, keys and pointer moves below need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f->window));
}

void tst_TabStripInput::cleanup() {
    f.reset();
}

void tst_TabStripInput::leftClick() {
    // centreOf() counts from 0 while the events and selected() count from 1, so a click at 2 is
    // reported as tab 3.
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {}, centreOf(2));
    QCOMPARE(f->sink.lines, QStringList({"BeforeClick 3", "TabClick 3"}));
    // The cancel flag travels by reference, which is what lets a handler answer through it in
    // cancelledClick().
    QCOMPARE(f->sink.lastCancelType, QStringLiteral("VT_BYREF|VT_BOOL"));
    QCOMPARE(selected(), 3);
    // A click on the selected tab is still a click.
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {}, centreOf(2));
    // Two more lines on top of the first two: the repeated click sends both events again.
    QCOMPARE(f->sink.lines.size(), 4);
    QCOMPARE(f->sink.lines.last(), QStringLiteral("TabClick 3"));
    // Beside the tabs nothing happens.
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {},
                      f->strip().tabLayout().clientRect().center());
    QCOMPARE(f->sink.lines.size(), 4);
}

void tst_TabStripInput::cancelledClick() {
    // Starts at a value that selected() does not give here, so a handler that is not called fails
    // the test.
    int selectedInHandler = -1;
    f->sink.answer = [&](hosting::DispId event, std::span<const hosting::Variant> args) {
        // The sink passes every event through here. Leaving early keeps args[1] from being read
        // for events that may not carry a second argument.
        if (event != hosting::TabStripEvent::BeforeClick)
            return;
        selectedInHandler = selected();
        // The span is const, but the argument is a by-reference boolean that the strip reads back
        // after the handler returns. The cast is what allows the answer to be written.
        const_cast<hosting::Variant&>(args[1]).assign(hosting::Variant::boolean(true));
    };
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {}, centreOf(4));
    QCOMPARE(f->sink.lines, QStringList({"BeforeClick 5"}));
    // BeforeClick comes before the selection moves, so the handler still sees tab 1 although tab 5
    // was clicked.
    QCOMPARE(selectedInHandler, 1);
    QCOMPARE(selected(), 1);
}

void tst_TabStripInput::rightClick() {
    QTest::mouseClick(&f->strip(), Qt::RightButton, {}, centreOf(3));
    // The event is logged without a tab number, and the selection stays on tab 1. A right click
    // beside the tabs adds no line.
    QCOMPARE(f->sink.lines, QStringList({"TabRightClick"}));
    QCOMPARE(selected(), 1);
    QTest::mouseClick(&f->strip(), Qt::RightButton, {},
                      f->strip().tabLayout().clientRect().center());
    QCOMPARE(f->sink.lines.size(), 1);
}

void tst_TabStripInput::keys_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("start"); // 1-based
    // Keys and modifiers are stored as plain integers, which need no metatype, and keys() casts
    // them back.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected"); // 0: no click at all
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier,
              ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // clang-format off
    //                                                 align start key                   modifiers    expected
    QTest::newRow("right moves on")                 << 0 << 2 << int(Qt::Key_Right)   << none      << 3;
    QTest::newRow("left moves back")                << 0 << 2 << int(Qt::Key_Left)    << none      << 1;
    // The arrow keys stop at either end and send no event there, unlike Ctrl+Tab below, which
    // wraps.
    QTest::newRow("left at the first stays")        << 0 << 1 << int(Qt::Key_Left)    << none      << 0;
    QTest::newRow("right at the last stays")        << 0 << 6 << int(Qt::Key_Right)   << none      << 0;
    // Only the arrows that run along the row move the selection: left and right for tabs on top,
    // up and down for tabs at a side.
    QTest::newRow("down on top does nothing")       << 0 << 2 << int(Qt::Key_Down)    << none      << 0;
    QTest::newRow("down on the left moves on")      << 1 << 2 << int(Qt::Key_Down)    << none      << 3;
    QTest::newRow("up on the right moves back")     << 3 << 2 << int(Qt::Key_Up)      << none      << 1;
    // The counterpart of "down on top": with the tabs in a column, a sideways key has nowhere to
    // go.
    QTest::newRow("right on the left does nothing") << 1 << 2 << int(Qt::Key_Right)   << none      << 0;
    QTest::newRow("home")                           << 2 << 4 << int(Qt::Key_Home)    << none      << 1;
    QTest::newRow("end")                            << 0 << 2 << int(Qt::Key_End)     << none      << 6;
    QTest::newRow("ctrl+tab")                       << 0 << 2 << int(Qt::Key_Tab)     << ctrl      << 3;
    // From tab 6 of 6 the next one is tab 1, where the right arrow would have stayed.
    QTest::newRow("ctrl+tab wraps")                 << 0 << 6 << int(Qt::Key_Tab)     << ctrl      << 1;
    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier, so that is the key the
    // strip has to recognise.
    QTest::newRow("ctrl+shift+tab wraps back")      << 0 << 1 << int(Qt::Key_Backtab) << ctrlShift << 6;
    // clang-format on
}

void tst_TabStripInput::keys() {
    QFETCH(int, align);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    f->applyStyle(false, false, false, false, align);
    // start is 1-based and clickTab() zero-based: a start of 2 selects index 1.
    f->strip().clickTab(start - 1);
    // Drops anything logged while the start was set up, so the comparison below sees the key's
    // events alone.
    f->sink.lines.clear();
    f->strip().setFocus();
    QVERIFY(f->strip().hasFocus());
    QTest::keyClick(&f->strip(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // An expected 3 becomes "BeforeClick 3" and "TabClick 3". An expected 0 becomes an empty list,
    // since a key without effect must not send even BeforeClick.
    const QStringList clicks = expected == 0
                                   ? QStringList()
                                   : QStringList({QStringLiteral("BeforeClick %1").arg(expected),
                                                  QStringLiteral("TabClick %1").arg(expected)});
    QCOMPARE(f->sink.lines, clicks);
    // Where no click is expected, the selection must still be where the row started.
    QCOMPARE(selected(), expected == 0 ? start : expected);
    // Worth checking because Tab is also the key Qt uses to move the focus to another widget.
    QVERIFY2(f->strip().hasFocus(), "the keys keep the focus on the strip");
}

void tst_TabStripInput::focusByClickAndTab() {
    // The window is the parent and deletes the widget, so the test does not.
    auto* before = new QWidget(&f->window);
    before->setObjectName(QStringLiteral("before"));
    before->setFocusPolicy(Qt::StrongFocus);
    before->show();
    // Puts the strip directly after this widget in the tab chain, so that one Tab key must land on
    // it.
    QWidget::setTabOrder(before, &f->strip());
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(f->strip().hasFocus());
    // Takes the focus away again, otherwise the click would find the strip already focused and
    // prove nothing.
    before->setFocus();
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {}, centreOf(1));
    QVERIFY(f->strip().hasFocus());
    // The click selected index 1, and the focus must be marked on that tab and on no other one.
    const TabStripSnapshot shot = f->strip().snapshot();
    for (const TabPaintItem& tab : shot.tabs)
        QCOMPARE(tab.focused, tab.index == 1);
}

void tst_TabStripInput::hotTracking() {
    // Starts from the far corner of the window, so the first move onto a tab is a real change of
    // position.
    QTest::mouseMove(&f->window, QPoint(f->window.width() - 1, f->window.height() - 1));
    QTest::mouseMove(&f->strip(), centreOf(1));
    QCOMPARE(f->strip().hoveredTab(), std::optional<int>(1));
    QTest::mouseMove(&f->strip(), centreOf(0));
    QCOMPARE(f->strip().hoveredTab(), std::optional<int>(0));
    QTest::mouseMove(&f->strip(), f->strip().tabLayout().clientRect().center());
    QCOMPARE(f->strip().hoveredTab(), std::nullopt);
    QTest::mouseMove(&f->strip(), centreOf(2));
    // The leave event is sent directly, so the result does not depend on where the system's
    // pointer is.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&f->strip(), &leave);
    QCOMPARE(f->strip().hoveredTab(), std::nullopt);
    // With hot tracking off nothing is highlighted.
    f->component->put(M::HotTrack, hosting::Variant::boolean(false));
    // The strip is rebuilt with the new value before the pointer moves again. The same move onto
    // index 1 gave a highlight at the start of this test.
    f->component->call(M::Rebuild);
    QTest::mouseMove(&f->strip(), centreOf(1));
    QCOMPARE(f->strip().hoveredTab(), std::nullopt);
    // Moving the pointer is not an event for the host, whether hot tracking is on or off.
    QVERIFY(f->sink.lines.isEmpty());
}

void tst_TabStripInput::wheelScrollsWithoutSelecting() {
    // The scroll positions below can be reached only if the row is longer than the strip.
    QVERIFY2(f->strip().tabLayout().scrolls(), "six tabs overflow the stored width");
    const QPoint at = centreOf(0);
    // Builds the event by hand so that a part of a notch can be sent. 120 is one notch in Qt's
    // units, and a negative value turns the wheel towards the user.
    const auto wheel = [&](int delta) {
        QWheelEvent event(at, f->strip().mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&f->strip(), &event);
    };
    wheel(-120);
    QCOMPARE(f->strip().tabLayout().firstVisible(), 1);
    // Half a notch must not move the row, but it is kept: with the next -60 it makes a whole
    // notch, and the first visible tab goes from 1 to 2.
    wheel(-60);
    QCOMPARE(f->strip().tabLayout().firstVisible(), 1);
    wheel(-60);
    QCOMPARE(f->strip().tabLayout().firstVisible(), 2);
    // Two whole notches in one event scroll two tabs back, from 2 to 0.
    wheel(240);
    QCOMPARE(f->strip().tabLayout().firstVisible(), 0);
    // Scrolling changes what is in view, while the selected tab stays selected.
    QCOMPARE(selected(), 1);
    QVERIFY(f->sink.lines.isEmpty());
}

void tst_TabStripInput::arrowButtonsScroll() {
    const TabLayout& layout = f->strip().tabLayout();
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {},
                      layout.arrowRect(ScrollArrow::Forward).center());
    QCOMPARE(f->strip().tabLayout().firstVisible(), 1);
    // Asks for the layout again after the scroll, so the Back arrow is clicked where it is now.
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {},
                      f->strip().tabLayout().arrowRect(ScrollArrow::Back).center());
    QCOMPARE(f->strip().tabLayout().firstVisible(), 0);
    QVERIFY(f->sink.lines.isEmpty());
    // Selecting the last tab scrolls it into view.
    QTest::keyClick(&f->strip(), Qt::Key_End);
    const TabLayout& now = f->strip().tabLayout();
    // The two rectangles are equal when nothing of the tab is cut off. Index 5 is the last of the
    // six tabs.
    QCOMPARE(now.visibleTabRect(5), now.tabRect(5));
}

// Holding an arrow moved one tab only; the arrow at an end was drawn as if it could go on.
void tst_TabStripInput::heldArrowRepeatsToTheEnd() {
    // Six tabs would leave too few steps to tell a repeating arrow from a single one, so the row
    // is made longer.
    f->addTabs(12);
    // The written return type matters: with a deduced one the lambda would return a copy of the
    // layout on each call.
    const auto layout = [&]() -> const TabLayout& { return f->strip().tabLayout(); };
    QVERIFY(layout().scrolls());
    QVERIFY(layout().maxFirstVisible() > 3);
    TabStripSnapshot shot = f->strip().snapshot();
    // At the start there is nothing to go back to, so only the forward arrow may look usable.
    QVERIFY(!shot.canScrollBack);
    QVERIFY(shot.canScrollForward);

    const QPoint forward = layout().arrowRect(ScrollArrow::Forward).center();
    QTest::mousePress(&f->strip(), Qt::LeftButton, {}, forward);
    // The press itself moves one tab at once, before the event loop has run.
    QCOMPARE(layout().firstVisible(), 1);
    // Waiting runs the event loop, which lets the repeats arrive. Reaching 3 takes more than the
    // one step of the press.
    QTRY_VERIFY_WITH_TIMEOUT(layout().firstVisible() >= 3, 10000);
    QTest::mouseRelease(&f->strip(), Qt::LeftButton, {}, forward);
    // Taken after the release. The wait below runs the event loop too, so a repeat that was still
    // going would move the row past this value.
    const int released = layout().firstVisible();
    QTest::qWait(400);
    QCOMPARE(layout().firstVisible(), released);

    // Held on, it stops at the end, where the arrow is drawn disabled.
    QTest::mousePress(&f->strip(), Qt::LeftButton, {}, forward);
    QTRY_COMPARE_WITH_TIMEOUT(layout().firstVisible(), layout().maxFirstVisible(), 20000);
    QTest::mouseRelease(&f->strip(), Qt::LeftButton, {}, forward);
    // A snapshot is a copy of the state when it was taken, so the arrows' new state needs a new
    // one.
    shot = f->strip().snapshot();
    QVERIFY(shot.canScrollBack);
    QVERIFY(!shot.canScrollForward);
    QVERIFY(f->sink.lines.isEmpty());
}

// A click on an arrow logged "GotFocus": scrolling chooses nothing, so the focus stays
// where it was, as with a tab bar's arrow buttons. A click on a tab still takes it.
void tst_TabStripInput::arrowClickLeavesTheFocus() {
    auto* before = new QWidget(&f->window);
    before->setFocusPolicy(Qt::StrongFocus);
    before->show();
    before->setFocus();
    QVERIFY(before->hasFocus());
    const QRect forward = f->strip().tabLayout().arrowRect(ScrollArrow::Forward);
    // The centre of an empty rectangle is no arrow, and the click would then test something else.
    QVERIFY(!forward.isEmpty());
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {}, forward.center());
    // Shows that the click did reach the arrow, so the unchanged focus is not the result of a
    // miss.
    QCOMPARE(f->strip().tabLayout().firstVisible(), 1);
    QVERIFY(before->hasFocus());
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {}, centreOf(2));
    QVERIFY(f->strip().hasFocus());
}

// A handler that calls back into the strip sees a whole state.
void tst_TabStripInput::reentry_data() {
    QTest::addColumn<Reentry>("handler");
    QTest::addColumn<int>("during"); // the event it acts in
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("keys"); // after the click
    QTest::addColumn<int>("selected");
    // The table names events by their dispatch number, which reentry() compares with the event it
    // is handed.
    const int before = hosting::TabStripEvent::BeforeClick,
              click = hosting::TabStripEvent::TabClick;
    const QStringList both = {"BeforeClick 3", "TabClick 3"};
    // clang-format off
    //                                                                          handler                   during    events                                         keys                                                    selected
    QTest::newRow("reading during TabClick")                                 << Reentry::Read          << click  << both                                        << "EDITOR FORMAT GENERAL DOCKING ENVIRONMENT ADVANCED" << 3;
    // GENERAL, the third tab, is gone before the click is carried out, so no TabClick follows and
    // tab 1 stays selected.
    QTest::newRow("removing the clicked tab in BeforeClick stops the click") << Reentry::RemoveClicked << before << QStringList{"BeforeClick 3"}                << "EDITOR FORMAT DOCKING ENVIRONMENT ADVANCED"         << 1;
    // With EDITOR removed, the clicked GENERAL moves from 3 to 2. TabClick must carry the new
    // number, and the selection must follow the tab and not its old position.
    QTest::newRow("removing an earlier tab in BeforeClick moves the click")  << Reentry::RemoveFirst   << before << QStringList{"BeforeClick 3", "TabClick 2"}  << "FORMAT GENERAL DOCKING ENVIRONMENT ADVANCED"        << 2;
    // The selection was already made, so number 3 stays selected and now means DOCKING.
    QTest::newRow("removing the clicked tab in TabClick")                    << Reentry::RemoveClicked << click  << both                                        << "EDITOR FORMAT DOCKING ENVIRONMENT ADVANCED"         << 3;
    // No tabs are left, so the list of keys is empty and the selected number is 0.
    QTest::newRow("clearing in TabClick")                                    << Reentry::Clear         << click  << both                                        << ""                                                   << 0;
    // clang-format on
}

void tst_TabStripInput::reentry() {
    QFETCH(Reentry, handler);
    QFETCH(int, during);
    QFETCH(QStringList, events);
    QFETCH(QString, keys);
    QFETCH(int, selected);
    QStringList seen;
    f->sink.answer = [&](hosting::DispId event, std::span<const hosting::Variant> args) {
        // The event's own argument is handed back as the index, in the type the strip sent it. An
        // event without arguments gives an empty variant.
        const hosting::Variant tab = args.empty() ? hosting::Variant() : args[0];
        switch (handler) {
        case Reentry::Read:
            // The event's tab answers every indexed read, and TabClick sees it selected.
            seen << f->component->get(M::TabText, {tab}).toText()
                 << f->component->get(M::TabKey, {tab}).toText()
                 << f->component->get(M::SelectedTab).toText();
            break;
        case Reentry::RemoveClicked:
            if (event == during)
                f->component->call(M::RemoveTab, {tab});
            break;
        case Reentry::RemoveFirst:
            if (event == during)
                f->component->call(M::RemoveTab, {hosting::Variant::i4(1)});
            break;
        case Reentry::Clear:
            if (event == during)
                f->component->call(M::ClearTabs);
            break;
        }
    };
    QTest::mouseClick(&f->strip(), Qt::LeftButton, {}, centreOf(2));
    QCOMPARE(f->sink.lines, events);
    // Collects the keys through the component after the click is over, counting from 1 as a host
    // does. An empty list joins to the empty string of the clearing row.
    QStringList now;
    for (int i = 1; i <= f->component->get(M::TabCount).toInt32(); ++i)
        now << f->component->get(M::TabKey, {hosting::Variant::i4(i)}).toText();
    QCOMPARE(now.join(QLatin1Char(' ')), keys);
    // The fetched column hides the method of the same name, so the call needs this->.
    QCOMPARE(this->selected(), selected);
    // Three reads in each of the two events: BeforeClick still finds tab 1 selected, TabClick
    // finds tab 3.
    if (handler == Reentry::Read)
        QCOMPARE(seen, QStringList({"General", "GENERAL", "1", "General", "GENERAL", "3"}));
    // What the strip would draw now is the tabs it holds.
    for (const TabPaintItem& tab : f->strip().snapshot().tabs) {
        // Checked before the index is used: a tab still drawn after its removal would point past
        // the end of the list.
        QVERIFY(tab.index < now.size());
        QCOMPARE(tab.caption,
                 f->component->get(M::TabText, {hosting::Variant::i4(tab.index + 1)}).toText());
        QCOMPARE(tab.selected, tab.index + 1 == selected);
    }
}

QTEST_MAIN(tst_TabStripInput)
#include "tst_tab_strip_input.moc"
