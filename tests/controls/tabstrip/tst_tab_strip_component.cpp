// The dispatch contract: stored settings, argument forms, reads, errors, the client
// rectangle and the style read-back.
#include "tab_strip_fixture.h"
#include "tests/support/error_of.h"

#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/font_object.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"

#include <QtTest>

using namespace controls;
namespace M = hosting::TabStripMember;

// The data tables carry hosting::Variant values in QTest columns, which need it to be a registered
// metatype. The macro has to stand at global scope and ahead of the first addColumn or QFETCH that
// names the type.
Q_DECLARE_METATYPE(hosting::Variant)

using testing::errorOf;

namespace {

// The keys in order, "A B C", so that a whole strip compares in one line.
QString keysOf(hosting::Component& strip) {
    QStringList keys;
    // The count is read through the same dispatch contract as the keys, so a comparison also
    // covers TabCount.
    const int count = strip.get(M::TabCount).toInt32();
    // Tab positions in the contract start at 1, so the loop includes count itself. An empty strip
    // skips it and gives an empty string.
    for (int i = 1; i <= count; ++i)
        keys << strip.get(M::TabKey, {hosting::Variant::i4(i)}).toText();
    return keys.join(QLatin1Char(' '));
}

} // namespace

// Each test builds its own fixture, so no row sees the tabs or styles of another. Calls go in
// through the component, and their effect is read back either through get or straight from the
// widget behind f.strip(). The widget's own methods, such as clickTab, count tabs from 0, while
// the component's members count from 1.
class tst_TabStripComponent : public QObject {
    Q_OBJECT
private slots:
    void storedSettingsFaults_data();
    void storedSettingsFaults();
    void storedSettingsRestore();

    void addTabNames_data();
    void addTabNames();
    void removeTabNames_data();
    void removeTabNames();
    void indexedReads_data();
    void indexedReads();
    void emptyStripReadsIndexZero();
    void wrongCallsFail_data();
    void wrongCallsFail();

    void styleReadsBackAndShowsAtRebuild();
    void clientRectFollowsTheStrip();
    void callsRaiseNoEvents();
};

void tst_TabStripComponent::storedSettingsFaults_data() {
    QTest::addColumn<QString>("key");
    // True removes the key from the settings, and the value column is then ignored. False keeps
    // the key and replaces its value.
    QTest::addColumn<bool>("drop");
    QTest::addColumn<hosting::Variant>("value");
    QTest::addColumn<QString>("expected");
    using hosting::Variant;
    // clang-format off
    //                                      key           drop     value                      expected
    QTest::newRow("missing _extentx")    << "_extentx" << true  << Variant()               << "\"_extentx\" is missing";
    QTest::newRow("missing _extenty")    << "_extenty" << true  << Variant()               << "\"_extenty\" is missing";
    QTest::newRow("missing font")        << "font"     << true  << Variant()               << "\"font\" is missing";
    QTest::newRow("missing hottrack")    << "hottrack" << true  << Variant()               << "\"hottrack\" is missing";
    QTest::newRow("extent as text")      << "_extentx" << false << Variant::text("10821")  << "\"_extentx\" must be VT_I4, not VT_BSTR";
    // The type has to match exactly: 100 would fit a 32-bit integer without loss, yet the 16-bit
    // variant is refused.
    QTest::newRow("extent as 16 bits")   << "_extenty" << false << Variant::i2(100)        << "\"_extenty\" must be VT_I4, not VT_I2";
    QTest::newRow("negative extent")     << "_extentx" << false << Variant::i4(-1)         << "\"_extentx\" must not be negative";
    QTest::newRow("font as text")        << "font"     << false << Variant::text("Tahoma") << "\"font\" must be VT_DISPATCH, not VT_BSTR";
    // A number is not converted to a Boolean either, even though 1 could pass for true.
    QTest::newRow("hottrack as number")  << "hottrack" << false << Variant::i4(1)          << "\"hottrack\" must be VT_BOOL, not VT_I4";
    // clang-format on
}

void tst_TabStripComponent::storedSettingsFaults() {
    QFETCH(QString, key);
    QFETCH(bool, drop);
    QFETCH(hosting::Variant, value);
    QFETCH(QString, expected);
    // Every row starts from a complete set of settings and damages a single key, so the error can
    // be traced to that key.
    hosting::StoredSettings settings = storedTabStripSettings();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (it->key != key)
            continue;
        if (drop)
            settings.erase(it);
        else
            it->value = value;
        // Leaving the loop here is required: after erase the iterator is no longer valid, and the
        // loop's ++it must not run on it.
        break;
    }
    QWidget parent;
    // The parent is declared outside the lambda, so it outlives the failed creation and can be
    // searched for leftovers.
    const QString error = errorOf([&] { TabStripComponent::create(settings, {&parent, nullptr}); });
    QVERIFY2(error.contains(expected), qPrintable(error));
    // findChildren searches the whole tree below the parent, so a widget nested deeper would be
    // caught as well.
    QVERIFY2(parent.findChildren<QWidget*>().isEmpty(), "a refused strip leaves no widget behind");
}

void tst_TabStripComponent::storedSettingsRestore() {
    TabStripFixture f;
    // The widget has its restored size straight away, in pixels, with no resize from the test.
    QCOMPARE(f.strip().size(), QSize(409, 221));
    QCOMPARE(f.strip().parentWidget(), &f.window);
    QCOMPARE(f.component->get(M::HotTrack), hosting::Variant::boolean(true));
    // The stored value must reach the widget as well as the property. The test calls no Rebuild,
    // unlike for styles written later with put.
    QVERIFY(f.strip().tabStyle().hotTrack);
    QCOMPARE(f.strip().font().pointSizeF(), 8.25);
    // These four flags and Align were not written by the test, so the values are those a freshly
    // restored strip reports: false for each flag and 0 for the alignment.
    for (hosting::DispId flag : {M::MultiLine, M::Buttons, M::FlatButtons, M::FlatSeparators})
        QCOMPARE(f.component->get(flag), hosting::Variant::boolean(false));
    QCOMPARE(f.component->get(M::Align), hosting::Variant::i4(0));
}

// Three tabs A B C, then one more inserted before the tab that the name names.
void tst_TabStripComponent::addTabNames_data() {
    QTest::addColumn<hosting::Variant>("before");
    QTest::addColumn<bool>("byReference"); // `before` passed through a reference
    QTest::addColumn<QString>("keys");     // after the insert, or empty when it fails
    QTest::addColumn<QString>("error");    // part of the message
    using hosting::Variant;
    // clang-format off
    //                                                                         before                                   byref    keys         error
    QTest::newRow("-1 as VT_I2 appends")                                    << Variant::i2(-1)                       << false << "A B 2 N" << "";
    // Both integer widths must mean the same here; as numbers, -1 is the one value that appends
    // instead of naming a tab.
    QTest::newRow("-1 as VT_I4 appends")                                    << Variant::i4(-1)                       << false << "A B 2 N" << "";
    QTest::newRow("position as VT_I2")                                      << Variant::i2(1)                        << false << "N A B 2" << "";
    QTest::newRow("position as text")                                       << Variant::text("3")                    << false << "A B N 2" << "";
    // The third tab has the key "2", so the text fits both a position and a key. The position wins
    // and N lands before B; had the key won, the result would be "A B N 2".
    QTest::newRow("digits name a position even when a key reads the same")  << Variant::text("2")                    << false << "A N B 2" << "";
    // "01" is read as position 1, so N goes in front of A.
    QTest::newRow("leading zeros still digits")                             << Variant::text("01")                   << false << "N A B 2" << "";
    QTest::newRow("key")                                                    << Variant::text("B")                    << false << "A N B 2" << "";
    // Passed by reference, the variant must be resolved to the text it refers to before its type
    // is judged. The result equals the plain "key" row.
    QTest::newRow("key by reference is read through")                       << Variant::text("B")                    << true  << "A N B 2" << "";
    QTest::newRow("keys compare case")                                      << Variant::text("b")                    << false << ""        << "No tab has the key \"b\"";
    // The name is not trimmed before the lookup, so " B" does not find B.
    QTest::newRow("keys compare blanks")                                    << Variant::text(" B")                   << false << ""        << "No tab has the key \" B\"";
    // The minus sign keeps the text from counting as digits, so it is looked up as a key. Only the
    // number -1 appends.
    QTest::newRow("-1 as text is a key")                                    << Variant::text("-1")                   << false << ""        << "No tab has the key \"-1\"";
    // With three tabs, position 4 would be the place right after the last one, but it is refused
    // rather than treated as an append.
    QTest::newRow("position past the end")                                  << Variant::text("4")                    << false << ""        << "position \"4\" is out of range: the strip has 3 tabs";
    QTest::newRow("position 0")                                             << Variant::i4(0)                        << false << ""        << "position 0 is out of range: the strip has 3 tabs";
    // Twenty digits exceed even a 64-bit integer. The text must still be reported as a position
    // out of range, neither wrapping to a valid one nor falling back to a key lookup.
    QTest::newRow("huge digits")                                            << Variant::text("99999999999999999999") << false << ""        << "is out of range: the strip has 3 tabs";
    QTest::newRow("empty name")                                             << Variant::text("")                     << false << ""        << "empty name names no tab";
    // A Boolean is refused by its type, so true never stands in for -1 or for position 1.
    QTest::newRow("a Boolean is no name")                                   << Variant::boolean(true)                << false << ""        << "must be -1, a 1-based position or a key, not VT_BOOL";
    // A default-constructed Variant is VT_EMPTY, and it does not stand for "append" either.
    QTest::newRow("nothing is no name")                                     << Variant()                             << false << ""        << "not VT_EMPTY";
    // clang-format on
}

void tst_TabStripComponent::addTabNames() {
    QFETCH(hosting::Variant, before);
    QFETCH(bool, byReference);
    QFETCH(QString, keys);
    QFETCH(QString, error);
    TabStripFixture f;
    f.addTab(QStringLiteral("a"), 0, QStringLiteral("A"));
    f.addTab(QStringLiteral("b"), 1, QStringLiteral("B"));
    // The key "2" is chosen to clash with a position: this tab is third, so position 2 and key "2"
    // name different tabs.
    f.addTab(QStringLiteral("two"), 2, QStringLiteral("2"));
    // The reference needs a variant of its own to point at. Without this copy, `before` would be
    // made to refer to itself.
    hosting::Variant target = before;
    if (byReference)
        before = hosting::Variant::byRef(target);
    // Caption and key are passed by reference in every row, so they are named variables that live
    // past the call.
    hosting::Variant caption = hosting::Variant::text(QStringLiteral("new"));
    hosting::Variant key = hosting::Variant::text(QStringLiteral("N"));
    const QString message = errorOf([&] {
        // Four arguments are the fewest that AddTab takes; the fifth is left out, and the
        // TabItemData check below shows what the tab gets then.
        f.component->call(M::AddTab, {hosting::Variant::byRef(caption), hosting::Variant::i4(3),
                                      before, hosting::Variant::byRef(key)});
    });
    if (error.isEmpty()) {
        // Checking the message first makes an unexpected failure show its own text instead of a
        // mere difference in keys.
        QCOMPARE(message, QString());
        QCOMPARE(keysOf(*f.component), keys);
        // indexOf counts from 0 and the contract from 1. For "A N B 2" the index is 1, so the new
        // tab is read at position 2.
        const int at = int(keys.split(QLatin1Char(' ')).indexOf(QLatin1String("N"))) + 1;
        QCOMPARE(f.component->get(M::TabText, {hosting::Variant::i4(at)}),
                 hosting::Variant::text("new"));
        // With no item data given, the new tab reads 0.
        QCOMPARE(f.component->get(M::TabItemData, {hosting::Variant::i4(at)}),
                 hosting::Variant::i4(0));
    } else {
        // Errors start with the member's name, so a caller can tell which call was refused.
        QVERIFY2(message.startsWith(QLatin1String("AddTab: ")), qPrintable(message));
        QVERIFY2(message.contains(error), qPrintable(message));
        // A refused insert must leave the strip exactly as it was.
        QCOMPARE(keysOf(*f.component), QStringLiteral("A B 2"));
    }
}

// Tabs A B C D with C selected; remove by name, then the keys and the selected key.
void tst_TabStripComponent::removeTabNames_data() {
    QTest::addColumn<hosting::Variant>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("error");
    using hosting::Variant;
    // clang-format off
    //                                                 name                   keys         selected error
    QTest::newRow("key before the selected")        << Variant::text("A")  << "B C D"   << "C" << "";
    // C stood at position 3. After its removal D moves into that position and becomes the selected
    // tab.
    QTest::newRow("the selected goes to the next")  << Variant::text("C")  << "A B D"   << "D" << "";
    QTest::newRow("position as text")               << Variant::text("4")  << "A B C"   << "C" << "";
    // B goes, and C moves from position 3 to 2. The selection has to follow the tab, not the
    // number.
    QTest::newRow("position as VT_I4")              << Variant::i4(2)      << "A C D"   << "C" << "";
    // The value that appends in AddTab has no such meaning here: it is treated as a position and
    // refused.
    QTest::newRow("-1 names nothing to remove")     << Variant::i2(-1)     << "A B C D" << "C" << "position -1 is out of range";
    QTest::newRow("unknown key")                    << Variant::text("Z")  << "A B C D" << "C" << "RemoveTab: No tab has the key \"Z\"";
    // Two blanks are not the empty name, so the message is about an unknown key.
    QTest::newRow("blanks alone are a key")         << Variant::text("  ") << "A B C D" << "C" << "No tab has the key \"  \"";
    QTest::newRow("position out of range")          << Variant::text("5")  << "A B C D" << "C" << "the strip has 4 tabs";
    // clang-format on
}

void tst_TabStripComponent::removeTabNames() {
    QFETCH(hosting::Variant, name);
    QFETCH(QString, keys);
    QFETCH(QString, selected);
    QFETCH(QString, error);
    TabStripFixture f;
    for (const char* key : {"A", "B", "C", "D"})
        f.addTab(QString::fromLatin1(key).toLower(), 0, QString::fromLatin1(key));
    // clickTab counts from 0, so 2 selects C.
    f.strip().clickTab(2);
    const QString message = errorOf([&] { f.component->call(M::RemoveTab, {name}); });
    // An empty string is contained in any message, so contains alone would let a failure pass in a
    // row that expects success. Such rows must have an empty message instead.
    QVERIFY2(error.isEmpty() ? message.isEmpty() : message.contains(error), qPrintable(message));
    QCOMPARE(keysOf(*f.component), keys);
    // SelectedTab gives a position, which shifts when an earlier tab is removed. Feeding it back
    // into TabKey tells which tab is selected, whatever its position.
    const hosting::Variant now = f.component->get(M::SelectedTab);
    QCOMPARE(f.component->get(M::TabKey, {now}).toText(), selected);
}

void tst_TabStripComponent::indexedReads_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<hosting::Variant>("index");
    QTest::addColumn<bool>("byReference"); // the index passed through a reference
    QTest::addColumn<hosting::Variant>("expected");
    QTest::addColumn<QString>("error");
    using hosting::Variant;
    // clang-format off
    //                                          member                 index                 byref    expected                          error
    QTest::newRow("TabText")                 << int(M::TabText)     << Variant::i4(2)     << false << Variant::text("Editor Format") << "";
    QTest::newRow("TabKey by reference")     << int(M::TabKey)      << Variant::i4(2)     << true  << Variant::text("FORMAT")        << "";
    // A 16-bit index is accepted, while the result keeps its own type: the icon comes back as
    // VT_I4.
    QTest::newRow("TabIcon as VT_I2")        << int(M::TabIcon)     << Variant::i2(2)     << false << Variant::i4(1)                 << "";
    QTest::newRow("TabItemData")             << int(M::TabItemData) << Variant::i4(1)     << false << Variant::i4(1000)              << "";
    QTest::newRow("index past the end")      << int(M::TabText)     << Variant::i4(3)     << false << Variant()                      << "TabText: tab index 3 is out of range: the strip has 2 tabs";
    // Index 0 is refused as soon as the strip has tabs; emptyStripReadsIndexZero covers the case
    // where it is allowed.
    QTest::newRow("index 0 with tabs")       << int(M::TabKey)      << Variant::i4(0)     << false << Variant()                      << "TabKey: tab index 0 is out of range";
    QTest::newRow("index that is no number") << int(M::TabIcon)     << Variant::text("x") << false << Variant()                      << "TabIcon: the tab index must be a whole number";
    // clang-format on
}

void tst_TabStripComponent::indexedReads() {
    QFETCH(int, member);
    QFETCH(hosting::Variant, index);
    QFETCH(bool, byReference);
    QFETCH(hosting::Variant, expected);
    QFETCH(QString, error);
    TabStripFixture f;
    f.addTab(QStringLiteral("Editor"), 0, QStringLiteral("EDITOR"), 1000);
    f.addTab(QStringLiteral("Editor Format"), 1, QStringLiteral("FORMAT"), 2000);
    // As in addTabNames, the value moves to a second variable so that the index can refer to it
    // for the length of the call.
    hosting::Variant target = index;
    if (byReference)
        index = hosting::Variant::byRef(target);
    hosting::Variant result;
    // The result is assigned inside the lambda, so it stays empty when the read throws. Rows with
    // an error therefore check the message and not the expected column.
    const QString message = errorOf([&] { result = f.component->get(member, {index}); });
    if (error.isEmpty()) {
        QCOMPARE(message, QString());
        QCOMPARE(result, expected);
    } else {
        QVERIFY2(message.contains(error), qPrintable(message));
    }
}

void tst_TabStripComponent::emptyStripReadsIndexZero() {
    TabStripFixture f;
    // An empty strip reports 0 as its selected tab. The indexed reads accept that same 0, so code
    // that passes SelectedTab straight on gets neutral values instead of an error.
    QCOMPARE(f.component->get(M::SelectedTab), hosting::Variant::i4(0));
    const hosting::Variant zero = hosting::Variant::i4(0);
    QCOMPARE(f.component->get(M::TabKey, {zero}), hosting::Variant::text(QString()));
    QCOMPARE(f.component->get(M::TabText, {zero}), hosting::Variant::text(QString()));
    // A missing icon reads as -1, because 0 is an icon index that a real tab can have.
    QCOMPARE(f.component->get(M::TabIcon, {zero}), hosting::Variant::i4(-1));
    QCOMPARE(f.component->get(M::TabItemData, {zero}), hosting::Variant::i4(0));
    // Only index 0 is excused on an empty strip; index 1 still fails, with a message worded for a
    // strip without tabs.
    QVERIFY(errorOf([&] {
                f.component->get(M::TabKey, {hosting::Variant::i4(1)});
            }).contains(QLatin1String("the strip has no tabs")));
    // A strip that had a tab and was cleared must read the same as one that never had any.
    f.addTabs(1);
    f.component->call(M::ClearTabs);
    QCOMPARE(f.component->get(M::TabCount), hosting::Variant::i4(0));
    QCOMPARE(f.component->get(M::SelectedTab), hosting::Variant::i4(0));
}

void tst_TabStripComponent::wrongCallsFail_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("argumentCount");
    QTest::addColumn<QString>("error");
    // The kinds travel as int, like the members, and are cast back to InvokeKind before the call.
    const int get = int(hosting::InvokeKind::PropertyGet),
              put = int(hosting::InvokeKind::PropertyPut), call = int(hosting::InvokeKind::Method);
    // clang-format off
    //                                           member               kind    count error
    QTest::newRow("unknown member")           << 0x68030099        << get  << 0 << "has no member with dispatch id";
    QTest::newRow("TabCount written")         << int(M::TabCount)  << put  << 1 << "TabCount cannot be written";
    // Three and six arguments lie just outside the accepted range of four to five, one on each
    // side.
    QTest::newRow("AddTab with three")        << int(M::AddTab)    << call << 3 << "AddTab: wrong number of arguments: 3 given, 4 to 5";
    QTest::newRow("AddTab with six")          << int(M::AddTab)    << call << 6 << "6 given";
    QTest::newRow("TabText without index")    << int(M::TabText)   << get  << 0 << "0 given";
    QTest::newRow("RemoveTab read")           << int(M::RemoveTab) << get  << 1 << "cannot be read";
    QTest::newRow("Rebuild with an argument") << int(M::Rebuild)   << call << 1 << "1 given";
    QTest::newRow("MultiLine called")         << int(M::MultiLine) << call << 0 << "cannot be called";
    // clang-format on
}

void tst_TabStripComponent::wrongCallsFail() {
    QFETCH(int, member);
    QFETCH(int, kind);
    QFETCH(int, argumentCount);
    QFETCH(QString, error);
    TabStripFixture f;
    f.addTabs(2);
    // The round brackets matter: they build argumentCount copies of the variant, where braces
    // would ask for a list of elements.
    const std::vector<hosting::Variant> args(std::size_t(argumentCount), hosting::Variant::i4(1));
    const QString message =
        errorOf([&] { f.component->invoke(member, hosting::InvokeKind(kind), args); });
    QVERIFY2(message.contains(error), qPrintable(message));
    // Neither a wrong kind nor a wrong count may touch the two tabs.
    QCOMPARE(keysOf(*f.component), QStringLiteral("K1 K2"));
}

void tst_TabStripComponent::styleReadsBackAndShowsAtRebuild() {
    TabStripFixture f;
    f.addTabs(3);
    f.component->put(M::Buttons, hosting::Variant::boolean(true));
    f.component->put(M::Align, hosting::Variant::i4(2));
    // A written style reads back at once, although the widget still shows the old one. The
    // property holds what was written; the widget's tabStyle() holds what is in effect until
    // Rebuild.
    QCOMPARE(f.component->get(M::Buttons), hosting::Variant::boolean(true));
    QCOMPARE(f.component->get(M::Align), hosting::Variant::i4(2));
    QVERIFY2(!f.strip().tabStyle().buttons, "written styles wait for Rebuild");
    // The alignments run from 0 to 3, so 4 is the first value past the end.
    const QString bad = errorOf([&] { f.component->put(M::Align, hosting::Variant::i4(4)); });
    QVERIFY2(bad.contains(QLatin1String("Align: 4 is not an alignment")), qPrintable(bad));
    // The refused write leaves the earlier value in place and does not reset it.
    QCOMPARE(f.component->get(M::Align), hosting::Variant::i4(2));
    // Index 1 from 0 is position 2. The click comes before Rebuild so that the last line can prove
    // that the selection survives it, just as the keys do.
    f.strip().clickTab(1);
    f.component->call(M::Rebuild);
    QVERIFY(f.strip().tabStyle().buttons);
    QCOMPARE(f.strip().tabStyle().align, TabAlign::Bottom);
    QCOMPARE(keysOf(*f.component), QStringLiteral("K1 K2 K3"));
    QCOMPARE(f.component->get(M::SelectedTab), hosting::Variant::i4(2));
}

// The client rectangle in the window's twips, read after each kind of change.
void tst_TabStripComponent::clientRectFollowsTheStrip() {
    TabStripFixture f;
    // The lambda reads all four members anew on every use, so no value is carried over from before
    // a change.
    const auto client = [&] {
        return QRect(f.component->get(M::ClientLeft).toInt32(),
                     f.component->get(M::ClientTop).toInt32(),
                     f.component->get(M::ClientWidth).toInt32(),
                     f.component->get(M::ClientHeight).toInt32());
    };
    // The expected rectangle comes from the widget's own layout. It is moved by the strip's
    // position into window coordinates and multiplied by 15, the twips in a pixel at 96 dpi (1440
    // / 96).
    const auto expected = [&] {
        const QRect local = f.strip().tabLayout().clientRect();
        const QRect r = local.translated(f.strip().pos());
        return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
    };
    f.addTabs(6);
    const QRect first = client();
    QCOMPARE(first, expected());
    // The strip starts 8 pixels from the window's left and top edges. Tabs on top must push the
    // client area further down, while on the left it may begin right at the strip's edge.
    QVERIFY(first.top() > 8 * 15 && first.left() >= 8 * 15);
    // Moved and resized while hidden: no resize event arrives, the reads still follow.
    f.strip().setGeometry(20, 30, 300, 200);
    QCOMPARE(client(), expected());
    // Moving from x = 8 to x = 20 is 12 pixels, so the left edge must shift by exactly 180 twips.
    QCOMPARE(client().left() - first.left(), (20 - 8) * 15);
    QVERIFY(client().width() < first.width());
    // Multi-line with alignment 1, which puts the tabs on the left; the thickness of the tab rows
    // now shows in ClientLeft.
    f.applyStyle(true, false, false, false, 1);
    const QRect left = client();
    // The strip's left edge is at 20 * 15 = 300 twips, so the client area has to start beyond 330,
    // more than 2 pixels inside it.
    QVERIFY2(left.left() > 20 * 15 + 30, "tabs on the left push the client area right");
    f.component->call(M::ClearTabs);
    const QRect cleared = client();
    QCOMPARE(cleared, expected());
    QVERIFY2(cleared.left() < left.left(), "two rows of tabs went, one row stays");
    QFont big = f.strip().font();
    big.setPointSizeF(20);
    // The font is set on the widget itself, past the component, so the rectangle has to follow
    // changes that no dispatch call announced.
    f.strip().setFont(big);
    QVERIFY2(client().left() > cleared.left(), "a larger font makes the tabs thicker");
    QCOMPARE(client(), expected());
}

void tst_TabStripComponent::callsRaiseNoEvents() {
    TabStripFixture f;
    f.addTabs(4);
    // The text "1" is all digits and so removes the first tab by position.
    f.component->call(M::RemoveTab, {hosting::Variant::text(QStringLiteral("1"))});
    f.applyStyle(true, true, true, true, 3);
    f.component->call(M::ClearTabs);
    // The calls above add, remove, restyle and clear without a click. Comparing with an empty
    // list, rather than a count, checks that none of them reported anything to the sink.
    QCOMPARE(f.sink.lines, QStringList());
}

// QTEST_MAIN supplies main and the application object that the widgets need. Because the Q_OBJECT
// class is defined in a .cpp, its moc output has to be included after it.
QTEST_MAIN(tst_TabStripComponent)
#include "tst_tab_strip_component.moc"
