/*
 * Drives a hosted tab strip through its numbered members and checks that tabs, keys, positions,
 * item data and selection come back as the calls should leave them. The functions ending in _data
 * fill Qt Test tables; the function of the same name without that ending runs once a row and
 * fetches the columns by name, so column names and types must agree in both. Every run builds its
 * own HostedStrip, so no state passes from one row to the next. Where a test needs a selection
 * other than the strip's own, it maps where clicks land, clicks a point from that map and confirms
 * SelectedTab before it goes on.
 */
#include "tab_strip_contract.h"

#include "contract_values.h"
#include "hosted_component.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "tests/support/error_of.h"
#include "window/frm_tab_test_description.h"

#include <QtTest>

#include <cmath>

// Qt Test keeps column values by meta type, so both types must be declared before the tables that
// use them: the single Variant is a column of addTabForms, the vector one of refusedCalls. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(hosting::Variant)
Q_DECLARE_METATYPE(std::vector<hosting::Variant>)

namespace conformance {

namespace Id = components::TabStripId;
using testing::errorOf;

// Both values are tried, since a strip that ignored the stored setting and kept a fixed one would
// still pass one of the two rows.
void TabStripContract::createdFromStoredSettings_data() {
    QTest::addColumn<bool>("hotTrack");
    QTest::newRow("hottrack true, as the tester stores it") << true;
    QTest::newRow("hottrack false") << false;
}

// Creates the strip from the tester's settings with only hottrack replaced, and adds nothing
// before reading. The expected size follows from the twips at 15 to a pixel, which is 96 pixels to
// the inch: 6135 / 15 = 409 and 3315 / 15 = 221. One pixel either way is left for rounding.
void TabStripContract::createdFromStoredSettings() {
    QFETCH(bool, hotTrack);
    HostedStrip s(
        testerStripSettingsWith(QStringLiteral("hottrack"), hosting::Variant::boolean(hotTrack)));
    QCOMPARE(s.strip().get(Id::HotTrack).toBool(), hotTrack);
    // Settings alone bring no tabs; they come only from later AddTab calls.
    QCOMPARE(s.strip().get(Id::TabCount).toInt32(), 0);
    QCOMPARE(s.widget()->parentWidget(), &s.host);
    // "_extentx" 10821 and "_extenty" 5847 hundredths of a millimetre: 6135 x 3315 twips.
    QVERIFY2(std::abs(s.widget()->width() - 409) <= 1 && std::abs(s.widget()->height() - 221) <= 1,
             qPrintable(rectText(s.widget()->geometry())));
}

// Tabs A B C, then AddTab in the form of the row; the keys after it and the new tab's
// position.
void TabStripContract::addTabForms_data() {
    // A Variant rather than a text, because the rows differ in type too: the number -1 asks for
    // the end, while a text is a key or a position.
    QTest::addColumn<hosting::Variant>("before");
    QTest::addColumn<bool>("byReference"); // caption and key by reference, four arguments
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("at");
    // clang-format off
    QTest::newRow("-1 as VT_I2, five by value")   << hosting::Variant::i2(-1) << false << "A B C N" << 4;
    QTest::newRow("-1 as VT_I2, by reference")    << hosting::Variant::i2(-1) << true  << "A B C N" << 4;
    QTest::newRow("before a key")                 << text("B")           << true  << "A N B C" << 2;
    QTest::newRow("before the first by key")      << text("A")           << false << "N A B C" << 1;
    // No tab has a digit for its key here, so the digits can only be read as a position: the new
    // tab takes place 2 and B moves to 3.
    QTest::newRow("\"2\" names the second tab")   << text("2")           << true  << "A N B C" << 2;
    QTest::newRow("\"1\" names the first tab")    << text("1")           << true  << "N A B C" << 1;
    QTest::newRow("\"3\" names the last tab")     << text("3")           << false << "A B N C" << 3;
    // clang-format on
}

// Adds one tab N in the row's form and checks both its own values and those of its neighbours. The
// order of the keys shows where it went, and the column "at" is its 1-based place in that order,
// used to read it back.
void TabStripContract::addTabForms() {
    QFETCH(hosting::Variant, before);
    QFETCH(bool, byReference);
    QFETCH(QString, keys);
    QFETCH(int, at);
    HostedStrip s;
    s.addLetterTabs();
    // Caption and key are named variables, not temporaries, so that the by-reference form has
    // something to refer to for the length of the call.
    hosting::Variant caption = text("New & more");
    hosting::Variant key = text("N");
    if (byReference)
        s.strip().call(Id::AddTab, {hosting::Variant::byRef(caption), i4(4), before,
                                    hosting::Variant::byRef(key)});
    else
        s.strip().call(Id::AddTab, {caption, i4(4), before, key, i4(77)});
    QCOMPARE(s.keys(), keys);
    QCOMPARE(s.strip().get(Id::TabCount).toInt32(), 4);
    QCOMPARE(s.strip().get(Id::TabText, {i4(at)}).toText(), QStringLiteral("New & more"));
    QCOMPARE(s.strip().get(Id::TabIcon, {i4(at)}).toInt32(), 4);
    // Only the five-argument form passes item data, so there is no given value to compare in the
    // other.
    if (!byReference)
        QCOMPARE(s.strip().get(Id::TabItemData, {i4(at)}).toInt32(), 77);
    // The tabs that were there keep their values.
    const int b = int(keys.split(QLatin1Char(' ')).indexOf(QLatin1String("B"))) + 1;
    // The place of B is worked out from the expected keys: in "A N B C" its index is 2, so it is
    // tab 3. It must still have the caption and item data it was added with, which fails if the
    // insertion moves the keys but not the values beside them.
    QCOMPARE(s.strip().get(Id::TabText, {i4(b)}).toText(), QStringLiteral("b"));
    QCOMPARE(s.strip().get(Id::TabItemData, {i4(b)}).toInt32(), 20);
}

// The tester's six tabs, read by each member in each of its forms.
void TabStripContract::indexedReads_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<bool>("byReference");
    // Expected values are texts even for the numeric members, because the test reads each result
    // through toText: icon 3 is compared as "3".
    QTest::addColumn<QStringList>("expected");
    const QStringList keys = {"EDITOR", "FORMAT", "GENERAL", "DOCKING", "ENVIRONMENT", "ADVANCED"};
    // clang-format off
    QTest::newRow("TabKey by value")     << int(Id::TabKey)      << false << keys;
    QTest::newRow("TabKey by reference") << int(Id::TabKey)      << true  << keys;
    QTest::newRow("TabText")             << int(Id::TabText)     << false
        << QStringList{"Editor", "Editor Format", "General", "Docking", "Environment", "Advanced"};
    QTest::newRow("TabIcon")             << int(Id::TabIcon)     << false
        << QStringList{"0", "1", "2", "3", "4", "5"};
    QTest::newRow("TabItemData")         << int(Id::TabItemData) << false
        << QStringList{"1000", "2000", "3000", "4000", "5000", "6000"};
    // clang-format on
}

// Reads one member for all six tabs and compares the whole list at the end, so that an index off
// by one shows as a shifted list.
void TabStripContract::indexedReads() {
    QFETCH(int, member);
    QFETCH(bool, byReference);
    QFETCH(QStringList, expected);
    HostedStrip s;
    s.addTesterTabs();
    QStringList read;
    // Positions start at 1 and run to the number of the tester's tabs; 0 is refused, as
    // refusedCalls checks.
    for (int i = 1; i <= 6; ++i) {
        // A variable of its own, so that the by-reference form can refer to it.
        hosting::Variant index = i4(i);
        const hosting::Variant value = byReference
                                           ? s.strip().get(member, {hosting::Variant::byRef(index)})
                                           : s.strip().get(member, {index});
        read << value.toText();
    }
    QCOMPARE(read, expected);
}

// Tabs A B C D with C selected by a click; RemoveTab with the row's answer.
void TabStripContract::removeTab_data() {
    QTest::addColumn<QString>("answer"); // "*" is the tester's default, the selected key
    QTest::addColumn<QString>("keys");
    // clang-format off
    QTest::newRow("a key")                   << "A" << "B C D";
    // No key is "4", so the text is taken as a position and D goes.
    QTest::newRow("a position")              << "4" << "A B C";
    QTest::newRow("\"1\" names the first")   << "1" << "B C D";
    QTest::newRow("the selected tab's key")  << "*" << "A B D";
    // clang-format on
}

void TabStripContract::removeTab() {
    QFETCH(QString, answer);
    QFETCH(QString, keys);
    HostedStrip s;
    for (const char* key : {"A", "B", "C", "D"})
        s.addTab(QString::fromLatin1(key).toLower(), 0, QString::fromLatin1(key), 0);
    // The point to click comes from a map of where clicks land, not from the strip's own account
    // of its layout.
    const TabMap map = s.scanShowing(3);
    const auto third = map.pointOf(3);
    // The point is empty when no click reached the tab. QVERIFY2 returns from the test on failure,
    // so the dereference below is reached only with a point in hand.
    QVERIFY2(third, qPrintable(map.missingTabReason(3)));
    s.click(*third);
    QCOMPARE(s.selected(), 3);
    // Resolved here and not in the table, since it depends on the live selection: SelectedTab
    // reads 3, and TabKey of 3 gives "C". The value of SelectedTab is passed on as the index just
    // as it was read.
    if (answer == QLatin1String("*"))
        answer = s.strip().get(Id::TabKey, {s.strip().get(Id::SelectedTab)}).toText();
    s.strip().call(Id::RemoveTab, {hosting::Variant::text(answer)});
    QCOMPARE(s.keys(), keys);
    // Three tabs are left, and the selection must be on one of them. Which one is left open: once
    // the selected C has gone, A, B or D will do.
    const int selected = s.selected();
    QVERIFY2(selected >= 1 && selected <= 3, qPrintable(QString::number(selected)));
}

// Clearing must leave a strip that still works, so a tab is added afterwards. It has to be the
// only one and become selected without a click.
void TabStripContract::clearTabs() {
    HostedStrip s;
    s.addTesterTabs();
    s.strip().call(Id::ClearTabs);
    QCOMPARE(s.strip().get(Id::TabCount).toInt32(), 0);
    QCOMPARE(s.keys(), QString());
    s.addTab(QStringLiteral("Again"), 1, QStringLiteral("AGAIN"), 5);
    QCOMPARE(s.keys(), QStringLiteral("AGAIN"));
    QCOMPARE(s.selected(), 1);
}

// The tester reads TabKey(SelectedTab) without checking SelectedTab, in any state.
void TabStripContract::selectedTabKeyReadsUnchecked_data() {
    QTest::addColumn<int>("tabs");
    // Steps to take before the read, matched by how the text starts and ends, so that one row can
    // ask for both selecting the last tab and removing it. The wording is therefore part of the
    // test: a changed phrase would skip its step without a failure.
    QTest::addColumn<QString>("then");
    // clang-format off
    QTest::newRow("never had tabs")            << 0 << "";
    QTest::newRow("one tab")                   << 1 << "";
    QTest::newRow("emptied by ClearTabs")      << 3 << "clear";
    QTest::newRow("the selected tab removed")  << 3 << "remove selected";
    QTest::newRow("the selected last removed") << 3 << "select the last, remove selected";
    QTest::newRow("the last tab removed")      << 1 << "remove selected";
    // clang-format on
}

void TabStripContract::selectedTabKeyReadsUnchecked() {
    QFETCH(int, tabs);
    QFETCH(QString, then);
    HostedStrip s;
    s.addTabs(tabs);
    if (then.startsWith(QLatin1String("select the last"))) {
        const TabMap map = s.scanShowing(tabs);
        const auto last = map.pointOf(tabs);
        QVERIFY2(last, qPrintable(map.missingTabReason(tabs)));
        s.click(*last);
        QCOMPARE(s.selected(), tabs);
    }
    if (then == QLatin1String("clear"))
        s.strip().call(Id::ClearTabs);
    // The position is handed over as a text of digits, which RemoveTab takes as a position: with
    // the last of three tabs selected that is "3".
    if (then.endsWith(QLatin1String("remove selected")))
        s.strip().call(Id::RemoveTab, {hosting::Variant::text(QString::number(s.selected()))});
    const int count = s.strip().get(Id::TabCount).toInt32();
    const hosting::Variant selected = s.strip().get(Id::SelectedTab);
    // The range is checked only while there are tabs. With none, no particular value of
    // SelectedTab is asked for, only that TabKey accepts it.
    if (count > 0)
        QVERIFY2(selected.toInt32() >= 1 && selected.toInt32() <= count,
                 qPrintable(QStringLiteral("SelectedTab reads %1 with %2 tabs")
                                .arg(selected.debugText())
                                .arg(count)));
    // The Variant goes back exactly as SelectedTab gave it, also with no tabs left. Only the
    // absence of an error is checked, not the key returned.
    const QString error = errorOf([&] { s.strip().get(Id::TabKey, {selected}); });
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Calls that cannot be done on tabs A B C: each fails with a description that names
// the member, and the strip stays as it was.
void TabStripContract::refusedCalls_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::vector<hosting::Variant>>("arguments");
    QTest::addColumn<QString>("named"); // the member the message names
    // Member and kind are stored as plain int, so that the table needs no further meta types; the
    // test casts the kind back.
    const int get = int(hosting::InvokeKind::PropertyGet),
              put = int(hosting::InvokeKind::PropertyPut), call = int(hosting::InvokeKind::Method);
    // All arguments but "before" are acceptable, with N a free key, so that a refusal can only be
    // due to the place asked for.
    const auto add = [](const char* before) {
        return std::vector<hosting::Variant>{text("n"), i4(0), text(before), text("N")};
    };
    // clang-format off
    QTest::newRow("insert before an unknown key") << int(Id::AddTab) << call << add("Z") << "AddTab";
    // One past the last position is not a way to append; that is asked for with -1.
    QTest::newRow("insert before \"4\" of 3")     << int(Id::AddTab) << call << add("4") << "AddTab";
    QTest::newRow("insert before \"0\"")          << int(Id::AddTab) << call << add("0") << "AddTab";
    QTest::newRow("AddTab with three arguments")  << int(Id::AddTab) << call
        << std::vector<hosting::Variant>{text("n"), i4(0), hosting::Variant::i2(-1)} << "AddTab";
    QTest::newRow("remove an unknown key")        << int(Id::RemoveTab) << call
        << std::vector<hosting::Variant>{text("Z")} << "RemoveTab";
    QTest::newRow("remove \"4\" of 3")            << int(Id::RemoveTab) << call
        << std::vector<hosting::Variant>{text("4")} << "RemoveTab";
    QTest::newRow("remove the empty answer")      << int(Id::RemoveTab) << call
        << std::vector<hosting::Variant>{text("")} << "RemoveTab";
    QTest::newRow("TabText of tab 0")             << int(Id::TabText) << get
        << std::vector<hosting::Variant>{i4(0)} << "TabText";
    QTest::newRow("TabKey of tab 4 of 3")         << int(Id::TabKey) << get
        << std::vector<hosting::Variant>{i4(4)} << "TabKey";
    QTest::newRow("TabIcon of tab -1")            << int(Id::TabIcon) << get
        << std::vector<hosting::Variant>{i4(-1)} << "TabIcon";
    QTest::newRow("TabItemData of tab \"x\"")     << int(Id::TabItemData) << get
        << std::vector<hosting::Variant>{text("x")} << "TabItemData";
    // Align takes 0 to 3, one value for each edge, so 4 and -1 are the nearest values outside the
    // range on either side.
    QTest::newRow("Align 4")                      << int(Id::Align) << put
        << std::vector<hosting::Variant>{i4(4)} << "Align";
    QTest::newRow("Align -1")                     << int(Id::Align) << put
        << std::vector<hosting::Variant>{i4(-1)} << "Align";
    QTest::newRow("TabCount written")             << int(Id::TabCount) << put
        << std::vector<hosting::Variant>{i4(9)} << "TabCount";
    // clang-format on
}

// Uses invoke with the row's kind, so that one body covers method calls, property reads and
// property writes. The call must fail, and then everything it might have changed is read again.
void TabStripContract::refusedCalls() {
    QFETCH(int, member);
    QFETCH(int, kind);
    QFETCH(std::vector<hosting::Variant>, arguments);
    QFETCH(QString, named);
    HostedStrip s;
    s.addLetterTabs();
    // Taken before the call, so that the test asks for an unchanged selection without fixing which
    // tab it is.
    const int selected = s.selected();
    const QString message =
        errorOf([&] { s.strip().invoke(member, hosting::InvokeKind(kind), arguments); });
    QVERIFY2(!message.isEmpty(), "the call was not refused");
    QVERIFY2(message.contains(named), qPrintable(message));
    QCOMPARE(s.keys(), QStringLiteral("A B C"));
    QCOMPARE(s.selected(), selected);
    // Align has not been set in this test, so it must still read 0. This catches a strip that
    // reports the error but stores the value all the same.
    QCOMPARE(s.strip().get(Id::Align).toInt32(), 0);
    // Nothing is clicked here, so any click event recorded would have come from the refused call.
    QCOMPARE(s.events.clickLines(), QStringList());
}

// Tabs a b c with the keys A B C; AddTab with the row's key, by value or by reference.
// A key that a tab holds is refused, the tabs staying as they were; one that is free
// again after its tab went is taken.
void TabStripContract::keysRefusedWhenInUse_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("byReference");
    QTest::addColumn<QString>("removedFirst"); // a tab removed by key before the AddTab
    QTest::addColumn<bool>("refused");
    // clang-format off
    QTest::newRow("a key in use")                  << "B" << false << ""  << true;
    QTest::newRow("a key in use, by reference")    << "B" << true  << ""  << true;
    QTest::newRow("the first tab's key")           << "A" << false << ""  << true;
    QTest::newRow("the key of a tab removed")      << "B" << false << "B" << false;
    // With A gone, C has moved from position 3 to 2 but still holds its key, so a check tied to
    // the old positions would miss it.
    QTest::newRow("a key in use after a removal")  << "C" << true  << "A" << true;
    // clang-format on
}

void TabStripContract::keysRefusedWhenInUse() {
    QFETCH(QString, key);
    QFETCH(bool, byReference);
    QFETCH(QString, removedFirst);
    QFETCH(bool, refused);
    HostedStrip s;
    s.addLetterTabs();
    if (!removedFirst.isEmpty())
        s.strip().call(Id::RemoveTab, {hosting::Variant::text(removedFirst)});
    // Read after the removal, so that it holds the tabs the AddTab really meets: "A C" once B has
    // gone.
    const QString before = s.keys();
    hosting::Variant caption = text("again");
    hosting::Variant newKey = hosting::Variant::text(key);
    const QString error = errorOf([&] {
        if (byReference)
            s.strip().call(Id::AddTab, {hosting::Variant::byRef(caption), i4(0),
                                        hosting::Variant::i2(-1), hosting::Variant::byRef(newKey)});
        else
            s.strip().call(Id::AddTab, {caption, i4(0), hosting::Variant::i2(-1), newKey, i4(1)});
    });
    // Each refusal must leave the keys as they were. An accepted key must come last, since -1
    // appends: "A C" and the freed key B give "A C B".
    if (refused) {
        QVERIFY2(!error.isEmpty(), qPrintable(QStringLiteral("AddTab took the key \"") + key +
                                              QStringLiteral("\" in use: ") + s.keys()));
        QCOMPARE(s.keys(), before);
    } else {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(s.keys(), before + QLatin1Char(' ') + key);
    }
}

// Tabs a b c with the keys A B C; a tab added with the row's key, then named by it. Keys
// are compared exactly: letter case and blanks count, so each of these is a key of its
// own that names only its own tab.
void TabStripContract::keysComparedExactly_data() {
    // Each key differs from one already on the strip only by case, a blank or an accent, so a
    // looser comparison would either refuse it or find the wrong tab.
    QTest::addColumn<QString>("key");
    // clang-format off
    QTest::newRow("another case")        << "b";
    QTest::newRow("mixed case")          << "c";
    QTest::newRow("a trailing blank")    << "B ";
    QTest::newRow("a leading blank")     << " A";
    QTest::newRow("a letter with accent") << "\u00c9";
    // clang-format on
}

void TabStripContract::keysComparedExactly() {
    QFETCH(QString, key);
    HostedStrip s;
    s.addLetterTabs();
    // The accented key needs its plain letter beside it to be mistaken for, and A B C does not
    // have one. The tab is added before the keys are read, so the final comparison includes it.
    if (key == QStringLiteral("\u00c9"))
        s.addTab(QStringLiteral("e"), 0, QStringLiteral("E"), 40);
    const QString before = s.keys();
    const QString error = errorOf([&] { s.addTab(QStringLiteral("new"), 1, key, 99); });
    QVERIFY2(error.isEmpty(),
             qPrintable(QStringLiteral("AddTab refused the key \"") + key +
                        QStringLiteral("\" beside ") + before + QStringLiteral(": ") + error));
    // The new tab stands last, so the count is also its position: 4 beside A B C, or 5 when E was
    // added.
    const int added = s.strip().get(Id::TabCount).toInt32();
    QCOMPARE(s.strip().get(Id::TabKey, {i4(added)}).toText(), key);
    // Named by its key, it is the new tab that goes before, and that goes.
    s.strip().call(Id::AddTab, {text("x"), i4(0), hosting::Variant::text(key), text("X")});
    // X takes the place of the tab it was put before. With the key "b" the order becomes A B C X
    // b, and X is tab 4; had "b" matched B, the order would be A X B C b, and tab 4 would be C.
    QCOMPARE(s.strip().get(Id::TabKey, {i4(added)}).toText(), QStringLiteral("X"));
    s.strip().call(Id::RemoveTab, {hosting::Variant::text(key)});
    s.strip().call(Id::RemoveTab, {text("X")});
    // The original keys are back only if each removal took its own tab. Had "b" removed B, the
    // strip would be left with A C b.
    QCOMPARE(s.keys(), before);
}

// Tabs whose keys are digits, "3" "1" "2" in that order: a text of digits names the tab
// at that position, never the tab with that key.
void TabStripContract::digitsNamePositions_data() {
    // In the order 3 1 2 no key stands at the position it spells, so the two readings of a digit
    // always give different results. Inserting before "1" gives "N 3 1 2" by position but would
    // give "3 N 1 2" by key; removing "1" leaves "1 2" by position but would leave "3 2" by key.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys"); // after the call
    // clang-format off
    QTest::newRow("insert before \"1\"") << "AddTab"    << "1" << "N 3 1 2";
    QTest::newRow("insert before \"2\"") << "AddTab"    << "2" << "3 N 1 2";
    QTest::newRow("insert before \"3\"") << "AddTab"    << "3" << "3 1 N 2";
    QTest::newRow("remove \"1\"")        << "RemoveTab" << "1" << "1 2";
    QTest::newRow("remove \"2\"")        << "RemoveTab" << "2" << "3 2";
    QTest::newRow("remove \"3\"")        << "RemoveTab" << "3" << "3 1";
    // clang-format on
}

void TabStripContract::digitsNamePositions() {
    QFETCH(QString, call);
    QFETCH(QString, name);
    QFETCH(QString, keys);
    HostedStrip s;
    // All three additions are wrapped together, so a refusal of any one of them is caught here and
    // does not end the test as an error.
    const QString refused = errorOf([&] {
        for (const char* key : {"3", "1", "2"})
            s.addTab(QStringLiteral("digits"), 0, QString::fromLatin1(key), 0);
    });
    // A strip that refuses such keys can never face the choice between key and position, so the
    // row is skipped rather than failed.
    if (!refused.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the strip takes no key of digits: ") + refused));
    if (call == QLatin1String("AddTab"))
        s.strip().call(Id::AddTab, {text("new"), i4(0), hosting::Variant::text(name), text("N")});
    else
        s.strip().call(Id::RemoveTab, {hosting::Variant::text(name)});
    QCOMPARE(s.keys(), keys);
}

// Item data is a whole 32-bit number: every value comes back as it went in.
void TabStripContract::itemDataFullRange_data() {
    QTest::addColumn<int>("itemData");
    // clang-format off
    QTest::newRow("the lowest")            << std::numeric_limits<int>::min();
    QTest::newRow("the highest")           << std::numeric_limits<int>::max();
    QTest::newRow("-1")                    << -1;
    QTest::newRow("0")                     << 0;
    // Values just past the 16-bit limits show a strip that narrows the number: cut to 16 signed
    // bits, 32768 would return as -32768, 65536 as 0 and -32769 as 32767.
    QTest::newRow("past 16 bits signed")   << 32768;
    QTest::newRow("past 16 bits unsigned") << 65536;
    QTest::newRow("below 16 bits signed")  << -32769;
    QTest::newRow("two thousand million")  << 2000000000;
    // clang-format on
}

// The tab goes in at position 2, between A and B, so that a value written to the wrong place would
// show in a neighbour on either side.
void TabStripContract::itemDataFullRange() {
    QFETCH(int, itemData);
    HostedStrip s;
    s.addLetterTabs();
    s.strip().call(Id::AddTab, {text("data"), i4(0), text("2"), text("D"), i4(itemData)});
    QCOMPARE(s.strip().get(Id::TabItemData, {i4(2)}).toInt32(), itemData);
    // The tabs around it keep theirs.
    QCOMPARE(s.strip().get(Id::TabItemData, {i4(1)}).toInt32(), 10);
    // B was tab 2 and is now tab 3; its 20 must have moved with it.
    QCOMPARE(s.strip().get(Id::TabItemData, {i4(3)}).toInt32(), 20);
}

// Tabs A B C D with C selected by a click; the selection stays on C whatever is
// inserted or removed around it.
void TabStripContract::selectionFollowsItsTab_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selected"); // C's position after the call
    // clang-format off
    QTest::newRow("insert before the first") << "AddTab"    << "1" << 4;
    // The new tab takes position 3 and pushes C to 4. A strip that merely kept the number 3 would
    // now have the new tab selected.
    QTest::newRow("insert before C by key")  << "AddTab"    << "C" << 4;
    QTest::newRow("insert before D")         << "AddTab"    << "D" << 3;
    QTest::newRow("insert at the end")       << "AddTab"    << ""  << 3;
    QTest::newRow("remove the first")        << "RemoveTab" << "A" << 2;
    QTest::newRow("remove \"2\"")            << "RemoveTab" << "2" << 2;
    QTest::newRow("remove the last")         << "RemoveTab" << "D" << 3;
    // clang-format on
}

// Selects C by a click, makes the row's one change, and checks that the selection has kept to the
// tab and not to its number. A row with no name adds at the end, through -1.
void TabStripContract::selectionFollowsItsTab() {
    QFETCH(QString, call);
    QFETCH(QString, name);
    QFETCH(int, selected);
    HostedStrip s;
    for (const char* key : {"A", "B", "C", "D"})
        s.addTab(QString::fromLatin1(key).toLower(), 0, QString::fromLatin1(key), 0);
    const TabMap map = s.scanShowing(3);
    const auto third = map.pointOf(3);
    QVERIFY2(third, qPrintable(map.missingTabReason(3)));
    s.click(*third);
    QCOMPARE(s.selected(), 3);
    if (call == QLatin1String("AddTab"))
        s.strip().call(Id::AddTab,
                       {text("new"), i4(0),
                        name.isEmpty() ? hosting::Variant::i2(-1) : hosting::Variant::text(name),
                        text("N")});
    else
        s.strip().call(Id::RemoveTab, {hosting::Variant::text(name)});
    // Number and key are both checked: the number must be C's expected place, and the tab found
    // there must really be C. After an insert before "1" the order is N A B C D, so that is tab 4.
    const int now = s.selected();
    QVERIFY2(
        now == selected && s.strip().get(Id::TabKey, {i4(now)}).toText() == QLatin1String("C"),
        qPrintable(QStringLiteral("after %1 \"%2\" the selected tab is %3 of %4, key \"%5\"; C "
                                  "is tab %6")
                       .arg(call, name)
                       .arg(now)
                       .arg(s.keys(), s.strip().get(Id::TabKey, {i4(now)}).toText())
                       .arg(selected)));
}

} // namespace conformance
