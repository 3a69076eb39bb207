// The event log and the panel switch, over a recording tab strip.
#include "components/tab_strip.h"
#include "hosting/container_members.h"
#include "tests/window/window_fixture.h"

#include <QtTest>

using namespace components::TabStripId;
using components::TabStripEvent::BeforeClick;
using components::TabStripEvent::TabClick;
using components::TabStripEvent::TabRightClick;
using hosting::Variant;
using testing::FakeWindow;

// addColumn<Variant> and QFETCH keep each cell in Qt's meta-type system, so the type has to be
// declared to it before the first use below. The macro specialises a Qt template, which is why it
// stands at global scope and not in the unnamed namespace.
Q_DECLARE_METATYPE(Variant)

namespace {

// Reads the log back through the list box itself, from index 0 upward, so the comparisons below
// check both the wording of the lines and the order in which they were added.
QStringList logLines(const FakeWindow& w) {
    auto& list = w.control<rt::ListBox>("lstInfo");
    QStringList lines;
    for (int i = 0; i < list.listCount(); ++i)
        lines << list.list(i);
    return lines;
}

} // namespace

// Raises events on a recording strip and checks what the window makes of them: the lines in
// lstInfo, the reads made on the strip, the panel shown and the boxes opened. Each test builds its
// own FakeWindow, so no log line or recorded call carries over between rows. Values for the tab
// properties go in with setValue before an event is raised, because the window reads them while it
// handles the event.
class tst_EventLog : public QObject {
    Q_OBJECT
private slots:
    void clickLines_data();
    void clickLines();
    void cancelFlagLeftAlone_data();
    void cancelFlagLeftAlone();
    void wideIndexes_data();
    void wideIndexes();
    void readsInOrder_data();
    void readsInOrder();
    void panelSwitch_data();
    void panelSwitch();
    void bareEventLines();
    void failingReadIsShownAndLogsNothing();
};

void tst_EventLog::clickLines_data() {
    QTest::addColumn<int>("lTab");
    QTest::addColumn<Variant>("text");
    QTest::addColumn<Variant>("icon");
    QTest::addColumn<Variant>("key");
    QTest::addColumn<Variant>("itemData");
    QTest::addColumn<QString>("described");

    QTest::newRow("second initial tab")
        << 2 << Variant::text("Editor Format") << Variant::i4(1) << Variant::text("FORMAT")
        << Variant::i4(2000) << "2  (Text: 'Editor Format', Image: 1, Key: FORMAT, ItemData: 2000)";
    QTest::newRow("negatives keep their minus sign")
        << -3 << Variant::text("x") << Variant::i4(-1) << Variant::text("k") << Variant::i4(-2000)
        << "-3  (Text: 'x', Image: -1, Key: k, ItemData: -2000)";
    QTest::newRow("empty caption and key add nothing")
        << 1 << Variant::text("") << Variant::i2(0) << Variant::text("") << Variant::i4(0)
        << "1  (Text: '', Image: 0, Key: , ItemData: 0)";
    // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
    // give 3 for the first, and cutting off the fraction would give 3 for the second.
    QTest::newRow("fractions round half to even")
        << 4 << Variant::text("t") << Variant::r8(2.5) << Variant::text("K") << Variant::r4(3.5f)
        << "4  (Text: 't', Image: 2, Key: K, ItemData: 4)";
    // Image comes from the text "7" and prints as the number 7. The truth value True prints as -1,
    // not 1. The blanks around EDITOR stay, hence two blanks after "Key:".
    QTest::newRow("quotes and blanks go in unchanged")
        << 5 << Variant::text(" it's ") << Variant::text("7") << Variant::text(" EDITOR ")
        << Variant::boolean(true) << "5  (Text: ' it's ', Image: 7, Key:  EDITOR , ItemData: -1)";
    // The caption's tags and the key's percent signs must come out as they went in, so neither may
    // be taken for markup or a format. The two numbers are the ends of the 32-bit range; the lower
    // is written as a subtraction because 2147483648 does not fit an int.
    QTest::newRow("markup is just text")
        << 6 << Variant::text("<b>bold</b>") << Variant::i4(2147483647) << Variant::text("%s%n")
        << Variant::i4(-2147483647 - 1)
        << "6  (Text: '<b>bold</b>', Image: 2147483647, Key: %s%n, ItemData: -2147483648)";
}

void tst_EventLog::clickLines() {
    QFETCH(int, lTab);
    QFETCH(Variant, text);
    QFETCH(Variant, icon);
    QFETCH(Variant, key);
    QFETCH(Variant, itemData);
    QFETCH(QString, described);
    FakeWindow w;
    w.strip().setValue(TabText, text);
    w.strip().setValue(TabIcon, icon);
    w.strip().setValue(TabKey, key);
    w.strip().setValue(TabItemData, itemData);
    Variant cancel = Variant::boolean(false);
    w.strip().raise(BeforeClick, {Variant::i4(lTab), Variant::byRef(cancel)});
    w.strip().raise(TabClick, {Variant::i4(lTab)});
    QCOMPARE(logLines(w), QStringList({"Tab_BeforeClick:" + described, "Tab_Click:" + described}));
    QCOMPARE(cancel, Variant::boolean(false)); // the tester never vetoes
    QVERIFY(w.dialogs->shown.empty());
}

void tst_EventLog::cancelFlagLeftAlone_data() {
    QTest::addColumn<Variant>("cancel");
    // A strip that cancels before raising must find its flag as it left it; one that
    // is not a truth value would fail a read.
    QTest::newRow("True stays True") << Variant::boolean(true);
    QTest::newRow("False stays False") << Variant::boolean(false);
    QTest::newRow("not a truth value") << Variant::text("neither");
    QTest::newRow("Null") << Variant::null();
}

void tst_EventLog::cancelFlagLeftAlone() {
    QFETCH(Variant, cancel);
    FakeWindow w;
    w.strip().setValue(TabKey, Variant::text("GENERAL"));
    // The strip's flag is a copy, so the row's own value remains to compare with after the handler
    // has had the chance to write through the reference.
    Variant flag = cancel;
    w.strip().raise(BeforeClick, {Variant::i4(3), Variant::byRef(flag)});
    QCOMPARE(flag.debugText(), cancel.debugText());
    QVERIFY(w.dialogs->shown.empty());
    // One line is expected even where the flag is text or Null, so logging must not depend on
    // converting it.
    QCOMPARE(logLines(w).size(), 1);
    QVERIFY(logLines(w)[0].startsWith("Tab_BeforeClick:3  (Text: "));
}

void tst_EventLog::wideIndexes_data() {
    QTest::addColumn<int>("lTab");
    QTest::newRow("16-bit largest") << 32767;
    QTest::newRow("one past 16 bits") << 32768;
    QTest::newRow("tab 40,000") << 40000;
    // Cut to 16 bits, 65537 would turn into 1, a believable tab number, so a narrowing shows here
    // as a wrong index and not as an overflow. In the same way -32769 would turn into 32767.
    QTest::newRow("past unsigned 16 bits") << 65537;
    QTest::newRow("32-bit largest") << 2147483647;
    QTest::newRow("below 16 bits") << -32769;
}

// The index is a 32-bit number all the way: in the line, and in every read of the tab.
void tst_EventLog::wideIndexes() {
    QFETCH(int, lTab);
    FakeWindow w;
    w.strip().setValue(TabText, Variant::text("Far"));
    w.strip().setValue(TabIcon, Variant::i4(3));
    w.strip().setValue(TabKey, Variant::text("FAR"));
    w.strip().setValue(TabItemData, Variant::i4(40000));
    Variant cancel = Variant::boolean(false);
    w.strip().raise(BeforeClick, {Variant::i4(lTab), Variant::byRef(cancel)});
    w.strip().raise(TabClick, {Variant::i4(lTab)});
    const QString described =
        QString::number(lTab) + "  (Text: 'Far', Image: 3, Key: FAR, ItemData: 40000)";
    QCOMPARE(logLines(w), QStringList({"Tab_BeforeClick:" + described, "Tab_Click:" + described}));
    QVERIFY(w.dialogs->shown.empty());
    // Covers the reads of both events, including those of the key, which pass the index by
    // reference. With no calls recorded the loop would pass without checking anything; the count
    // below rules that out.
    for (const testing::RecordedCall& call : w.strip().calls())
        QCOMPARE(call.arguments.at(0), Variant::i4(lTab));
    // Four reads for BeforeClick and five for TabClick, which reads the key again for the panel
    // switch. The setValue calls above are not counted.
    QCOMPARE(int(w.strip().calls().size()), 9);
    QVERIFY(w.control<rt::Panel>("picTestCtrl").visible());
}

void tst_EventLog::readsInOrder_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QStringList>("reads");
    const QStringList described = {"get 0x68030008 (VT_I4 3)", "get 0x68030007 (VT_I4 3)",
                                   "get 0x68030006 (VT_I4 3)", "get 0x68030005 (VT_BYREF|VT_I4 3)"};
    // The key is read last, by reference; TabClick reads it once more for the switch.
    QTest::newRow("BeforeClick") << int(BeforeClick) << described;
    QTest::newRow("TabClick") << int(TabClick)
                              << described + QStringList{"get 0x68030005 (VT_BYREF|VT_I4 3)"};
}

void tst_EventLog::readsInOrder() {
    QFETCH(int, event);
    QFETCH(QStringList, reads);
    FakeWindow w;
    w.strip().setValue(TabKey, Variant::text("GENERAL"));
    Variant cancel = Variant::boolean(false);
    if (event == BeforeClick)
        w.strip().raise(BeforeClick, {Variant::i4(3), Variant::byRef(cancel)});
    else
        w.strip().raise(TabClick, {Variant::i4(3)});
    // Compares the whole list, so an extra, missing or reordered read fails, as does a change in
    // how the index is passed.
    QCOMPARE(w.strip().callLines(), reads);
}

void tst_EventLog::panelSwitch_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("logShown");
    QTest::newRow("EDITOR") << "EDITOR" << true;
    QTest::newRow("lower case") << "editor" << false;
    QTest::newRow("trailing blank") << "EDITOR " << false;
    QTest::newRow("leading blank") << " EDITOR" << false;
    QTest::newRow("generated key") << "Test14" << false;
    QTest::newRow("empty") << "" << false;
    // The key has U+0130 in place of the plain I. It must not match EDITOR, so the comparison may
    // not fold such letters together.
    QTest::newRow("dotted capital I") << QString::fromUtf8("EDİTOR") << false;
}

void tst_EventLog::panelSwitch() {
    QFETCH(QString, key);
    QFETCH(bool, logShown);
    FakeWindow w;
    auto& picTab = w.control<rt::Panel>("picTab");
    auto& picTestCtrl = w.control<rt::Panel>("picTestCtrl");
    // Start from the other state, so each row shows a switch happening.
    picTab.setVisible(!logShown);
    picTestCtrl.setVisible(logShown);
    w.strip().setValue(TabKey, Variant::text(key));
    w.strip().raise(TabClick, {Variant::i4(1)});
    QCOMPARE(picTab.visible(), logShown);
    QCOMPARE(picTestCtrl.visible(), !logShown);
    // BeforeClick alone switches nothing.
    Variant cancel = Variant::boolean(false);
    // The key now asks for the opposite panel. If BeforeClick did switch, picTab would change and
    // the last check would fail; with the old key a switch would go unnoticed.
    w.strip().setValue(TabKey, Variant::text(logShown ? "OTHER" : "EDITOR"));
    w.strip().raise(BeforeClick, {Variant::i4(1), Variant::byRef(cancel)});
    QCOMPARE(picTab.visible(), logShown);
}

void tst_EventLog::bareEventLines() {
    FakeWindow w;
    w.strip().raise(hosting::ContainerEvent::GotFocus);
    w.strip().raise(TabRightClick);
    w.strip().raise(hosting::ContainerEvent::LostFocus);
    w.strip().raise(TabRightClick);
    // The second TabRightClick gets a line of its own: repeated events are not merged.
    QCOMPARE(logLines(w), QStringList({"GotFocus", "TabRightClick", "LostFocus", "TabRightClick"}));
    // These events carry no tab index, and logging them must not read anything from the strip.
    QVERIFY(w.strip().calls().empty());
}

void tst_EventLog::failingReadIsShownAndLogsNothing() {
    FakeWindow w;
    // The icon is read before the key, so the failure falls in the middle of collecting the
    // description. No partial line may reach the log.
    w.strip().failOn(TabIcon, "Tab index 9 is out of range");
    w.strip().raise(TabClick, {Variant::i4(9)});
    QVERIFY(logLines(w).isEmpty());
    // The error ends in a single box and does not escape from raise, so the test can go on to the
    // next event.
    QCOMPARE(w.dialogs->shown.size(), std::size_t(1));
    QCOMPARE(w.dialogs->shown[0].prompt, QString("Tab index 9 is out of range"));
    QVERIFY(w.control<rt::Panel>("picTab").visible()); // no switch after the failure
    // The window goes on: the next event is logged.
    w.strip().raise(TabRightClick);
    QCOMPARE(logLines(w), QStringList({"TabRightClick"}));
}

QTEST_MAIN(tst_EventLog)
#include "tst_event_log.moc"
