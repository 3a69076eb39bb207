// Start-up and the style read-back, over a recording tab strip.
#include "components/tab_strip.h"
#include "hosting/font_object.h"
#include "hosting/runtime_error.h"
#include "tests/window/window_fixture.h"

#include <QtTest>

using components::TabStripId::Align;
using components::TabStripId::Buttons;
using components::TabStripId::FlatButtons;
using components::TabStripId::FlatSeparators;
using components::TabStripId::HotTrack;
using components::TabStripId::MultiLine;
using hosting::Variant;
using testing::FakeWindow;
using testing::RecordingComponent;

// Checks what the window holds when built, what Form_Load does to the strip and the controls, and
// how the strip's style properties come back into the check boxes and cboAlign. A test sets the
// strip's answers before it runs Form_Load, show or cmdRebuild_Click, then compares recorded calls
// or control states. Load order matters: list and borders first, then the image list, the tabs and
// the style read-back, in which Buttons is handled before the two flat styles that depend on it.
// Some answers are callbacks that look at the controls in the middle of a load, which the final
// state could not show.
class tst_Startup : public QObject {
    Q_OBJECT
private slots:
    void storedStateBeforeLoad();
    void storedSettingsAsDesigned_data();
    void storedSettingsAsDesigned();
    void loadMakesTheCallsInOrder();
    void showRunsLoadOnceThenLayout();
    void styleReadBack_data();
    void styleReadBack();
    void clickChainEnablesFlatBoxesBeforeTheirValues();
    void buttonsRuleFollowsTheBox_data();
    void buttonsRuleFollowsTheBox();
};

// Nothing but the constructor has run here, so these are the states the later tests start from and
// that Form_Load has to change.
void tst_Startup::storedStateBeforeLoad() {
    FakeWindow w;
    QVERIFY(!w.control<rt::Panel>("picTestCtrl").visible());
    QVERIFY(w.control<rt::Panel>("picTab").visible());
    QVERIFY(!w.control<rt::CheckBox>("chkFlatSeparators").enabled());
    QVERIFY(!w.control<rt::CheckBox>("chkFlatButtons").enabled());
    for (const char* box :
         {"chkMultiLine", "chkButtons", "chkFlatSeparators", "chkFlatButtons", "chkHotTrack"})
        QCOMPARE(w.control<rt::CheckBox>(box).value(), 0);
    QCOMPARE(w.control<rt::DropDownList>("cboAlign").listCount(), 0);
    // An empty list has no selection, which reads as -1; index 0 would mean its first entry.
    QCOMPARE(w.control<rt::DropDownList>("cboAlign").listIndex(), -1);
    QCOMPARE(w.control<rt::ListBox>("lstInfo").listCount(), 0);
    // Building the window hands over the stored settings without a single recorded call on the
    // strip, so call lists in the other tests start empty.
    QVERIFY(w.strip().calls().empty());
    // The strip's stored set, in its order.
    QStringList keys;
    for (const auto& setting : w.strip().storedSettings())
        keys << setting.key;
    QCOMPARE(keys, QStringList({"_extentx", "_extenty", "font", "hottrack"}));
    // Position 3 can be read because the key comparison above has passed; a failed QCOMPARE
    // returns from the test function.
    QCOMPARE(w.strip().storedSettings()[3].value, Variant::boolean(true));
}

void tst_Startup::storedSettingsAsDesigned_data() {
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values"); // type and value of each, in order
    // A font as "name size weight charset italic underline strikethrough"; the images by
    // their length in bytes.
    // clang-format off
    QTest::newRow("tabTest")  << true  << QStringList{"_extentx", "_extenty", "font", "hottrack"}
                              << QStringList{"VT_I4 10821", "VT_I4 5847", "VT_DISPATCH Tahoma 8.25 400 0 0 0 0", "VT_BOOL True"};
    // The image data is stored as text, and its length has to agree with the size setting in front
    // of it, 5640 in both.
    QTest::newRow("ilsIcons") << false << QStringList{"_extentx", "_extenty", "colourdepth", "size", "images"}
                              << QStringList{"VT_I4 953", "VT_I4 953", "VT_I4 24", "VT_I4 5640", "VT_BSTR 5640 bytes"};
    // clang-format on
}

// The sets the components are created with, as the strip and the list received them,
// against the design typed in by hand: a strip that sizes itself from its extents got
// another size when they were off by a little.
void tst_Startup::storedSettingsAsDesigned() {
    QFETCH(bool, strip);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    FakeWindow w;
    // A reference into the fake window, so w has to live as long as the loop below uses it.
    const hosting::StoredSettings& settings =
        strip ? w.strip().storedSettings() : w.images().storedSettings();
    QStringList receivedKeys;
    QStringList received;
    for (const hosting::StoredSetting& setting : settings) {
        receivedKeys << setting.key;
        QString value;
        // toObject is asked for only when the value holds an object. Any other type gives a null
        // pointer, the cast then yields null as well, and the value falls through to the branches
        // below.
        if (const auto font = std::dynamic_pointer_cast<hosting::FontObject>(
                setting.value.type() == hosting::VarType::Object ? setting.value.toObject()
                                                                 : nullptr)) {
            const hosting::FontDescription& f = font->description();
            // The order of the parts must match the expected text typed into the table, and the
            // three flags are cast to int so that they print as 0 or 1.
            value = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(f.name)
                        .arg(f.pointSize)
                        .arg(f.weight)
                        .arg(f.charset)
                        .arg(int(f.italic))
                        .arg(int(f.underline))
                        .arg(int(f.strikethrough));
        } else if (setting.key == "images") {
            // Only the length is compared, so a change in the image data that keeps its size
            // passes this test.
            value = QStringLiteral("%1 bytes").arg(setting.value.toText().size());
        } else {
            value = setting.value.toText();
        }
        // The type name goes in front because the type matters too: the same number stored as
        // VT_I2 would not match "VT_I4 953".
        received << setting.value.typeName() + ' ' + value;
    }
    // Keys are compared first, so a missing or reordered setting is reported by name and not as a
    // confusing difference in values.
    QCOMPARE(receivedKeys, keys);
    QCOMPARE(received, values);
}

void tst_Startup::loadMakesTheCallsInOrder() {
    FakeWindow w;
    // The list filled with "Top" selected and both borders gone before the image list
    // is handed over.
    QString whenImageListPut;
    // The callback runs while Form_Load is putting the image list, which makes it a snapshot of
    // the controls at that moment. It captures locals by reference, so they must outlive the load.
    w.strip().setAnswer(components::TabStripId::ImageList, [&](std::span<const Variant>) {
        auto& list = w.control<rt::DropDownList>("cboAlign");
        whenImageListPut = QStringLiteral("%1 entries, index %2, borders %3 %4")
                               .arg(list.listCount())
                               .arg(list.listIndex())
                               .arg(w.control<rt::Panel>("picTab").borderStyle())
                               .arg(w.control<rt::Panel>("picTestCtrl").borderStyle());
        // A property put has no result to give back, so the answer is an empty Variant.
        return Variant();
    });
    w.window->Form_Load();
    // If the image list were never put, the callback would not run and the snapshot would not
    // match this text either.
    QCOMPARE(whenImageListPut, QStringLiteral("4 entries, index 0, borders 0 0"));
    // The whole list is compared, so an extra, missing or swapped call fails. In the six tab calls
    // the second argument counts from 0 to 5 while the last goes from 1000 to 6000 in steps of
    // 1000. Buttons is read three times: once for its own box and once more with each flat style.
    const QStringList expected = {
        "put 0x6803000e (VT_DISPATCH object)",
        "call 0x6003001a (VT_BSTR Editor, VT_I4 0, VT_I2 -1, VT_BSTR EDITOR, VT_I4 1000)",
        "call 0x6003001a (VT_BSTR Editor Format, VT_I4 1, VT_I2 -1, VT_BSTR FORMAT, VT_I4 2000)",
        "call 0x6003001a (VT_BSTR General, VT_I4 2, VT_I2 -1, VT_BSTR GENERAL, VT_I4 3000)",
        "call 0x6003001a (VT_BSTR Docking, VT_I4 3, VT_I2 -1, VT_BSTR DOCKING, VT_I4 4000)",
        "call 0x6003001a (VT_BSTR Environment, VT_I4 4, VT_I2 -1, VT_BSTR ENVIRONMENT, VT_I4 5000)",
        "call 0x6003001a (VT_BSTR Advanced, VT_I4 5, VT_I2 -1, VT_BSTR ADVANCED, VT_I4 6000)",
        "get 0x68030011", // MultiLine
        "get 0x68030013", // Buttons
        "get 0x68030013", // Buttons, then FlatSeparators
        "get 0x68030015",
        "get 0x68030012", // FlatButtons, then Buttons
        "get 0x68030013",
        "get 0x68030014", // HotTrack
        "get 0x68030016", // Align
    };
    QCOMPARE(w.strip().callLines(), expected);
    // The object handed over is the image list itself.
    QCOMPARE(w.strip().calls()[0].arguments[0].toObject().get(), w.components.imageList.get());

    auto& align = w.control<rt::DropDownList>("cboAlign");
    QCOMPARE(align.listCount(), 4);
    QCOMPARE(QStringList({align.list(0), align.list(1), align.list(2), align.list(3)}),
             QStringList({"Top", "Left", "Bottom", "Right"}));
    QCOMPARE(w.control<rt::Panel>("picTab").borderStyle(), 0);
    QCOMPARE(w.control<rt::Panel>("picTestCtrl").borderStyle(), 0);
}

void tst_Startup::showRunsLoadOnceThenLayout() {
    FakeWindow w;
    w.window->show();
    const QStringList lines = w.strip().callLines();
    // One of the six tab calls stands for the load: a second run of it would add the same tab
    // again and make the count 2.
    QCOMPARE(lines.count(
                 "call 0x6003001a (VT_BSTR Editor, VT_I4 0, VT_I2 -1, VT_BSTR EDITOR, VT_I4 1000)"),
             1);
    // The first layout reads the client rectangle after the read-back.
    const qsizetype lastAlign = lines.lastIndexOf("get 0x68030016");
    const qsizetype firstClient = lines.indexOf("get 0x6803000c");
    // A search that finds nothing gives -1, so the first condition keeps a missing Align read from
    // passing as "earlier". On failure the whole call list is printed.
    QVERIFY2(lastAlign >= 0 && firstClient > lastAlign, qPrintable(lines.join('\n')));
    // Showing a form that is already loaded must not load it again, so Align is still read just
    // once.
    w.window->form().show();
    QCOMPARE(w.strip().callLines().count("get 0x68030016"), 1);
}

void tst_Startup::styleReadBack_data() {
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("flatSeparators");
    QTest::addColumn<bool>("flatButtons");
    QTest::addColumn<bool>("hotTrack");
    QTest::addColumn<int>("align");
    // expected check box values and enabled state of the flat boxes
    QTest::addColumn<QList<int>>("values"); // multi, buttons, flatSep, flatBtn, hot
    QTest::addColumn<bool>("flatEnabled");
    QTest::addColumn<QString>("alignEntry");
    QTest::addColumn<QString>("error"); // what ends the load, if anything

    QTest::newRow("stored strip: hot track only") << false << false << false << false << true << 0
                                                  << QList<int>{0, 0, 0, 0, 1} << false << "Top"
                                                  << "";
    // The strip reports both flat styles as on, yet their boxes show 0: a flat box is checked only
    // when Buttons is on as well.
    QTest::newRow("flats without buttons show unchecked and disabled")
        << false << false << true << true << false << 0 << QList<int>{0, 0, 0, 0, 0} << false
        << "Top"
        << "";
    // Shows that the two flat boxes are worked out separately: both are enabled by Buttons, but
    // only the one whose own style is on gets checked.
    QTest::newRow("buttons, flat buttons, no flat separators")
        << false << true << false << true << false << 1 << QList<int>{0, 1, 0, 1, 0} << true
        << "Left"
        << "";
    QTest::newRow("everything on, bottom") << true << true << true << true << true << 2
                                           << QList<int>{1, 1, 1, 1, 1} << true << "Bottom"
                                           << "";
    QTest::newRow("right") << true << false << false << false << false << 3
                           << QList<int>{1, 0, 0, 0, 0} << false << "Right"
                           << "";
    // Cut to 16 bits, 65539 would select "Right"; it is out of range instead, and the
    // selection of "Top" made before the read-back stays.
    QTest::newRow("align beyond 16 bits") << false << false << false << false << true << 65539
                                          << QList<int>{0, 0, 0, 0, 1} << false << "Top"
                                          << "Overflow";
}

void tst_Startup::styleReadBack() {
    QFETCH(bool, multiLine);
    QFETCH(bool, buttons);
    QFETCH(bool, flatSeparators);
    QFETCH(bool, flatButtons);
    QFETCH(bool, hotTrack);
    QFETCH(int, align);
    QFETCH(QList<int>, values);
    QFETCH(bool, flatEnabled);
    QFETCH(QString, alignEntry);
    QFETCH(QString, error);

    // The strip's values have to be in place before Form_Load, because the read-back takes them
    // from the strip during the load.
    FakeWindow w({0.5f}, [&](RecordingComponent& strip) {
        strip.setValue(MultiLine, Variant::boolean(multiLine));
        // Any non-zero value counts as true, whatever its type.
        strip.setValue(Buttons, buttons ? Variant::i4(7) : Variant::i2(0));
        strip.setValue(FlatSeparators, Variant::boolean(flatSeparators));
        strip.setValue(FlatButtons, Variant::boolean(flatButtons));
        strip.setValue(HotTrack, Variant::boolean(hotTrack));
        strip.setValue(Align, Variant::i4(align));
    });
    QString raised;
    // One row expects the load to fail, so the exception is caught and its description compared;
    // the controls are then checked in that row too, for what the load did before it stopped.
    try {
        w.window->Form_Load();
    } catch (const std::exception& e) {
        raised = hosting::errorDescription(e);
    }
    QCOMPARE(raised, error);
    QList<int> actual;
    // The names must stay in the order of the values column, since the two lists are compared
    // position by position.
    for (const char* box :
         {"chkMultiLine", "chkButtons", "chkFlatSeparators", "chkFlatButtons", "chkHotTrack"})
        actual << w.control<rt::CheckBox>(box).value();
    QCOMPARE(actual, values);
    // One expected value serves both flat boxes, as the Buttons rule enables or disables them
    // together.
    QCOMPARE(w.control<rt::CheckBox>("chkFlatSeparators").enabled(), flatEnabled);
    QCOMPARE(w.control<rt::CheckBox>("chkFlatButtons").enabled(), flatEnabled);
    auto& list = w.control<rt::DropDownList>("cboAlign");
    // Without a selection the index is -1, which is no entry to ask for; "(none)" turns that case
    // into a readable mismatch.
    QCOMPARE(list.listIndex() >= 0 ? list.list(list.listIndex()) : QString("(none)"), alignEntry);
}

void tst_Startup::clickChainEnablesFlatBoxesBeforeTheirValues() {
    bool enabledWhenRead = false;
    FakeWindow w;
    w.strip().setValue(Buttons, Variant::boolean(true));
    // Reading FlatSeparators is the moment of interest: by then the read-back must have set
    // chkButtons, whose change enables both flat boxes. After the load it could no longer be told
    // whether they were enabled before or after they got their values.
    w.strip().setAnswer(FlatSeparators, [&](std::span<const Variant>) {
        enabledWhenRead = w.control<rt::CheckBox>("chkFlatSeparators").enabled() &&
                          w.control<rt::CheckBox>("chkFlatButtons").enabled();
        return Variant::boolean(true);
    });
    w.window->Form_Load();
    QVERIFY(enabledWhenRead);
    // Buttons and FlatSeparators are both true on the strip, so the box ends up checked.
    QCOMPARE(w.control<rt::CheckBox>("chkFlatSeparators").value(), 1);

    // And back: a strip that refuses Buttons makes the read-back uncheck and disable both.
    w.strip().setAnswer(Buttons, [](std::span<const Variant>) { return Variant::boolean(false); });
    w.window->cmdRebuild_Click();
    QCOMPARE(w.control<rt::CheckBox>("chkButtons").value(), 0);
    QVERIFY(!w.control<rt::CheckBox>("chkFlatSeparators").enabled());
    QVERIFY(!w.control<rt::CheckBox>("chkFlatButtons").enabled());
    // FlatSeparators is still answered with true, so this 0 comes from Buttons being off and not
    // from the style itself.
    QCOMPARE(w.control<rt::CheckBox>("chkFlatSeparators").value(), 0);
}

void tst_Startup::buttonsRuleFollowsTheBox_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("checked") << 1 << true;
    QTest::newRow("unchecked") << 0 << false;
    // A check box value of 2 is non-zero but does not enable the flat boxes: the rule asks for
    // exactly 1, unlike the strip's properties, where a Buttons value of 7 counts as on.
    QTest::newRow("grayed counts as unchecked") << 2 << false;
}

// Form_Load is not run, so what changes here comes from setting chkButtons alone, without any
// read-back from the strip.
void tst_Startup::buttonsRuleFollowsTheBox() {
    QFETCH(int, value);
    QFETCH(bool, enabled);
    FakeWindow w;
    auto& flatButtons = w.control<rt::CheckBox>("chkFlatButtons");
    // The mark is set while the box is still disabled, and gives the last check something that the
    // rule could wrongly clear.
    flatButtons.setValue(1);
    // Start from the opposite state so the rule has something to change.
    w.control<rt::CheckBox>("chkButtons").setValue(enabled ? 0 : 1);
    // For the grayed row this goes from 1 to 2: the flat boxes, enabled a line earlier, must be
    // disabled again. The table holds plain ints, hence the cast.
    w.control<rt::CheckBox>("chkButtons").setValue(static_cast<std::int16_t>(value));
    QCOMPARE(w.control<rt::CheckBox>("chkFlatSeparators").enabled(), enabled);
    QCOMPARE(flatButtons.enabled(), enabled);
    QCOMPARE(flatButtons.value(), 1); // the rule leaves the check marks alone
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
