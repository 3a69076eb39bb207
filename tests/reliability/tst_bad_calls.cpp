/*
 * Sends single calls, most of them wrong, to a real tab strip or image list and checks the answer
 * and the strip's state afterwards. The calls are rows of one table: call_data() hands out row
 * numbers, and call() builds fresh components for its row, invokes the member by dispatch id, and
 * compares the error text or the result with what the row expects. The state is read before and
 * after the call and must be equal whether the call failed or succeeded, so a row that is expected
 * to succeed can only be one that changes nothing.
 */
#include "components/image_list.h"
#include "components/tab_strip.h"
#include "controls/imagelist/image_list_component.h"
#include "controls/tabstrip/tab_strip_component.h"
#include "hosting/runtime_error.h"
#include "tests/reliability/strip_state.h"
#include "window/frm_tab_test_description.h"

#include <QTest>
#include <QWidget>

#include <limits>
#include <optional>

using hosting::InvokeKind;
using hosting::Variant;
namespace S = components::TabStripId;

namespace {

// Which object gets the call. EmptyStrip is the same strip with no tabs added. For Images the
// strip is built as well, also without tabs, and its state is still compared.
enum class Target { Strip, EmptyStrip, Images };

// An argument as the table stores it. A by-reference argument is kept here as a plain value, and
// call() makes the reference just before invoking, when there is a variant for it to refer to.
// Since `byRef` has a default, a row can write {i4(1)} for a by-value argument.
struct Arg {
    Variant value;
    bool byRef = false;
};

// One call and what it must give: an error whose description holds every fragment, or
// the documented result.
struct Case {
    // Becomes the row's tag in the test output, so it should differ from row to row.
    const char* name;
    Target target;
    // May be an id that the target does not have: such rows expect "no member" in the error.
    hosting::DispId id;
    // A member can be right and the kind wrong, as in calling TabCount or reading AddTab, and the
    // error is expected to say which use was refused.
    InvokeKind kind;
    // In the order of the member's own parameters, so for AddTab: caption, image, position to
    // insert before, key, item data. For a write to an indexed property the index comes first and
    // the new value last.
    std::vector<Arg> args;
    QStringList fragments;         // empty: the call succeeds
    std::optional<Variant> result; // checked when given
};

// Marks a value to be passed by reference. The rows that use it check that the component looks
// through the reference: ref(i4(2)) must read the same key as a plain 2, and ref(null) must be
// reported as VT_NULL.
Arg ref(Variant value) {
    return {std::move(value), true};
}
// The cast keeps only 16 bits, so pass values from -32768 to 32767. A larger one would silently
// become another number and the row would test something else.
Variant i2(int v) {
    return Variant::i2(std::int16_t(v));
}
Variant i4(std::int32_t v) {
    return Variant::i4(v);
}
Variant text(const char* v) {
    return Variant::text(QString::fromUtf8(v));
}
// Builds the fragments of a row. Each is looked for on its own, anywhere in the error and with
// case respected, so their order does not matter. Calling it with no parts would give an empty
// list, which means the call must succeed.
QStringList says(std::initializer_list<const char*> parts) {
    QStringList list;
    for (const char* part : parts)
        list << QString::fromUtf8(part);
    return list;
}

constexpr hosting::DispId ImageCount = components::ImageListId::ImageCount;
constexpr auto Get = InvokeKind::PropertyGet;
constexpr auto Put = InvokeKind::PropertyPut;
constexpr auto Call = InvokeKind::Method;
constexpr Target St = Target::Strip;

// The table is built on the first call and then kept, so row numbers and the references handed out
// stay valid for the whole run. Rows for Target::Strip count on the three tabs that call() adds,
// with keys ONE, TWO and THREE and the first one selected: that is why index 3 is good, 4 is past
// the end, and "one" is an unknown key.
const std::vector<Case>& cases() {
    const Variant null = Variant::null();
    // Default-constructed, and not the same as Null: RemoveTab must name it VT_EMPTY. As an index
    // it counts as 0, so TabIcon is expected to answer "out of range" and not a type error.
    const Variant empty;
    // An object variant that holds no object. Its type is still VT_DISPATCH, which is what the
    // errors must name.
    const Variant nothing = Variant::object(nullptr);
    // clang-format off
    static const std::vector<Case> table = {
        // {name, target, member, kind, arguments, what the error says (none: it succeeds), result}
        // Reads that take no arguments.
        {"TabCount with an argument", St, S::TabCount, Get, {{i4(1)}}, says({"TabCount", "wrong number of arguments"}), {}},
        {"TabCount written", St, S::TabCount, Put, {{i4(1)}}, says({"TabCount", "cannot be written"}), {}},
        {"TabCount called", St, S::TabCount, Call, {}, says({"TabCount", "cannot be called"}), {}},
        {"TabCount read", St, S::TabCount, Get, {}, {}, i4(3)},
        {"SelectedTab written", St, S::SelectedTab, Put, {{i4(2)}}, says({"SelectedTab", "cannot be written"}), {}},
        {"SelectedTab read", St, S::SelectedTab, Get, {}, {}, i4(1)},
        {"ClientLeft with an argument", St, S::ClientLeft, Get, {{i4(0)}}, says({"ClientLeft", "wrong number"}), {}},
        {"ClientHeight written", St, S::ClientHeight, Put, {{i4(0)}}, says({"ClientHeight", "cannot be written"}), {}},
        // Indexed reads.
        {"TabKey without an index", St, S::TabKey, Get, {}, says({"TabKey", "wrong number", "0 given"}), {}},
        {"TabKey with two indexes", St, S::TabKey, Get, {{i4(1)}, {i4(2)}}, says({"TabKey", "wrong number", "2 given"}), {}},
        {"TabKey at 0", St, S::TabKey, Get, {{i4(0)}}, says({"TabKey", "0", "out of range", "3 tabs"}), {}},
        {"TabKey past the end", St, S::TabKey, Get, {{i4(4)}}, says({"TabKey", "4", "out of range"}), {}},
        {"TabKey at -1", St, S::TabKey, Get, {{i4(-1)}}, says({"TabKey", "-1", "out of range"}), {}},
        {"TabKey at the largest index", St, S::TabKey, Get, {{i4(std::numeric_limits<std::int32_t>::max())}}, says({"TabKey", "2147483647", "out of range"}), {}},
        {"TabKey by reference past the end", St, S::TabKey, Get, {ref(i4(4))}, says({"TabKey", "4", "out of range"}), {}},
        {"TabKey by reference", St, S::TabKey, Get, {ref(i4(2))}, {}, text("TWO")},
        {"TabKey as VT_I2", St, S::TabKey, Get, {{i2(3)}}, {}, text("THREE")},
        {"TabKey written", St, S::TabKey, Put, {{i4(1)}, {text("X")}}, says({"TabKey", "cannot be written"}), {}},
        {"TabText with Null", St, S::TabText, Get, {{null}}, says({"TabText", "the tab index", "VT_NULL"}), {}},
        {"TabText with an object", St, S::TabText, Get, {{nothing}}, says({"TabText", "the tab index", "VT_DISPATCH"}), {}},
        {"TabText with a word", St, S::TabText, Get, {{text("first")}}, says({"TabText", "the tab index", "Type mismatch"}), {}},
        {"TabText with a huge double", St, S::TabText, Get, {{Variant::r8(1e12)}}, says({"TabText", "the tab index", "Overflow"}), {}},
        {"TabIcon with Empty", St, S::TabIcon, Get, {{empty}}, says({"TabIcon", "0", "out of range"}), {}},
        {"TabItemData by reference to Null", St, S::TabItemData, Get, {ref(null)}, says({"TabItemData", "VT_NULL"}), {}},
        {"TabItemData called", St, S::TabItemData, Call, {{i4(1)}}, says({"TabItemData", "cannot be called"}), {}},
        // Style properties.
        {"MultiLine written without a value", St, S::MultiLine, Put, {}, says({"MultiLine", "wrong number"}), {}},
        {"MultiLine written with two values", St, S::MultiLine, Put, {{Variant::boolean(true)}, {Variant::boolean(true)}}, says({"MultiLine", "wrong number"}), {}},
        {"MultiLine written with a word", St, S::MultiLine, Put, {{text("maybe")}}, says({"MultiLine", "a Boolean", "maybe"}), {}},
        {"Buttons written with Null", St, S::Buttons, Put, {{null}}, says({"Buttons", "VT_NULL"}), {}},
        {"FlatButtons written with an object", St, S::FlatButtons, Put, {{nothing}}, says({"FlatButtons", "VT_DISPATCH"}), {}},
        {"HotTrack called", St, S::HotTrack, Call, {}, says({"HotTrack", "cannot be called"}), {}},
        {"FlatSeparators read with an argument", St, S::FlatSeparators, Get, {{i4(1)}}, says({"FlatSeparators", "wrong number"}), {}},
        {"Align 4", St, S::Align, Put, {{i4(4)}}, says({"Align", "4", "not an alignment"}), {}},
        {"Align -1", St, S::Align, Put, {{i2(-1)}}, says({"Align", "-1", "not an alignment"}), {}},
        {"Align by reference to 7", St, S::Align, Put, {ref(i4(7))}, says({"Align", "7", "not an alignment"}), {}},
        {"Align as a word", St, S::Align, Put, {{text("left")}}, says({"Align", "left"}), {}},
        {"Align as Null", St, S::Align, Put, {{null}}, says({"Align", "VT_NULL"}), {}},
        {"Align read", St, S::Align, Get, {}, {}, i4(0)},
        // The image list.
        {"ImageList set to a number", St, S::ImageList, Put, {{i4(5)}}, says({"ImageList", "image list object", "VT_I4"}), {}},
        {"ImageList set to Null", St, S::ImageList, Put, {{null}}, says({"ImageList", "VT_NULL"}), {}},
        {"ImageList set to Empty", St, S::ImageList, Put, {{empty}}, says({"ImageList", "VT_EMPTY"}), {}},
        {"ImageList called", St, S::ImageList, Call, {}, says({"ImageList", "cannot be called"}), {}},
        // AddTab.
        {"AddTab with three arguments", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {i2(-1)}}, says({"AddTab", "wrong number", "3 given"}), {}},
        {"AddTab with six arguments", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {i2(-1)}, {text("K")}, {i4(0)}, {i4(0)}}, says({"AddTab", "wrong number", "6 given"}), {}},
        {"AddTab read", St, S::AddTab, Get, {}, says({"AddTab", "cannot be read"}), {}},
        {"AddTab with a Null caption", St, S::AddTab, Call, {{null}, {i4(0)}, {i2(-1)}, {text("K")}}, says({"AddTab", "the caption", "VT_NULL"}), {}},
        {"AddTab with a word for the image", St, S::AddTab, Call, {{text("C")}, {text("two")}, {i2(-1)}, {text("K")}}, says({"AddTab", "the image index", "two"}), {}},
        {"AddTab before position 0", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {i2(0)}, {text("K")}}, says({"AddTab", "0", "out of range", "3 tabs"}), {}},
        {"AddTab before position 4", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {i4(4)}, {text("K")}}, says({"AddTab", "4", "out of range"}), {}},
        {"AddTab before -2", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {i2(-2)}, {text("K")}}, says({"AddTab", "-2", "out of range"}), {}},
        {"AddTab before the text 4", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {text("4")}, {text("K")}}, says({"AddTab", "\"4\"", "out of range"}), {}},
        {"AddTab before many digits", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {text("99999999999999999999")}, {text("K")}}, says({"AddTab", "99999999999999999999", "out of range"}), {}},
        {"AddTab before an unknown key", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {text("one")}, {text("K")}}, says({"AddTab", "\"one\""}), {}},
        {"AddTab before a key with a blank", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {text("ONE ")}, {text("K")}}, says({"AddTab", "\"ONE \""}), {}},
        {"AddTab before the empty text", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {text("")}, {text("K")}}, says({"AddTab", "empty"}), {}},
        {"AddTab before a Boolean", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {Variant::boolean(true)}, {text("K")}}, says({"AddTab", "VT_BOOL"}), {}},
        {"AddTab before Null by reference", St, S::AddTab, Call, {{text("C")}, {i4(0)}, ref(null), {text("K")}}, says({"AddTab", "VT_NULL"}), {}},
        {"AddTab with a key in use", St, S::AddTab, Call, {ref(text("C")), {i4(0)}, {i2(-1)}, ref(text("ONE"))}, says({"AddTab", "\"ONE\"", "already used"}), {}},
        {"AddTab with a Null key", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {i2(-1)}, {null}}, says({"AddTab", "the key", "VT_NULL"}), {}},
        {"AddTab with a word for item data", St, S::AddTab, Call, {{text("C")}, {i4(0)}, {i2(-1)}, {text("K")}, {text("lots")}}, says({"AddTab", "the item data", "lots"}), {}},
        // RemoveTab.
        {"RemoveTab without a name", St, S::RemoveTab, Call, {}, says({"RemoveTab", "wrong number", "0 given"}), {}},
        {"RemoveTab with two names", St, S::RemoveTab, Call, {{i4(1)}, {i4(2)}}, says({"RemoveTab", "wrong number", "2 given"}), {}},
        {"RemoveTab -1", St, S::RemoveTab, Call, {{i2(-1)}}, says({"RemoveTab", "-1", "out of range"}), {}},
        {"RemoveTab 0", St, S::RemoveTab, Call, {{i4(0)}}, says({"RemoveTab", "0", "out of range"}), {}},
        {"RemoveTab the text 0", St, S::RemoveTab, Call, {{text("0")}}, says({"RemoveTab", "\"0\"", "out of range"}), {}},
        {"RemoveTab by reference past the end", St, S::RemoveTab, Call, {ref(i4(4))}, says({"RemoveTab", "4", "out of range"}), {}},
        {"RemoveTab a key in the wrong case", St, S::RemoveTab, Call, {{text("two")}}, says({"RemoveTab", "\"two\""}), {}},
        {"RemoveTab +1", St, S::RemoveTab, Call, {{text("+1")}}, says({"RemoveTab", "\"+1\""}), {}},
        {"RemoveTab 2.5 as text", St, S::RemoveTab, Call, {{text("2.5")}}, says({"RemoveTab", "\"2.5\""}), {}},
        {"RemoveTab Empty", St, S::RemoveTab, Call, {{empty}}, says({"RemoveTab", "VT_EMPTY"}), {}},
        {"RemoveTab Null", St, S::RemoveTab, Call, {{null}}, says({"RemoveTab", "VT_NULL"}), {}},
        {"RemoveTab an object", St, S::RemoveTab, Call, {{nothing}}, says({"RemoveTab", "VT_DISPATCH"}), {}},
        {"RemoveTab written", St, S::RemoveTab, Put, {{i4(1)}}, says({"RemoveTab", "cannot be written"}), {}},
        // ClearTabs, Rebuild and unknown members.
        {"ClearTabs with an argument", St, S::ClearTabs, Call, {{i4(1)}}, says({"ClearTabs", "wrong number"}), {}},
        {"ClearTabs read", St, S::ClearTabs, Get, {}, says({"ClearTabs", "cannot be read"}), {}},
        {"Rebuild with an argument", St, S::Rebuild, Call, {{Variant::boolean(true)}}, says({"Rebuild", "wrong number"}), {}},
        {"Rebuild written", St, S::Rebuild, Put, {{i4(1)}}, says({"Rebuild", "cannot be written"}), {}},
        {"an unknown member", St, 0x68030099, Get, {}, says({"no member", "0x68030099"}), {}},
        {"dispatch id 0", St, 0, Call, {}, says({"no member", "0x00000000"}), {}},
        // The empty strip.
        {"empty: TabKey at 0", Target::EmptyStrip, S::TabKey, Get, {{i4(0)}}, {}, text("")},
        {"empty: TabText at 1", Target::EmptyStrip, S::TabText, Get, {{i4(1)}}, says({"TabText", "1", "out of range", "no tabs"}), {}},
        {"empty: SelectedTab", Target::EmptyStrip, S::SelectedTab, Get, {}, {}, i4(0)},
        {"empty: RemoveTab 1", Target::EmptyStrip, S::RemoveTab, Call, {{text("1")}}, says({"RemoveTab", "out of range", "no tabs"}), {}},
        {"empty: RemoveTab the selected key", Target::EmptyStrip, S::RemoveTab, Call, {{text("")}}, says({"RemoveTab", "empty"}), {}},
        {"empty: AddTab before 1", Target::EmptyStrip, S::AddTab, Call, {{text("C")}, {i4(0)}, {i2(1)}, {text("K")}}, says({"AddTab", "out of range", "no tabs"}), {}},
        // The image list.
        {"ImageCount read", Target::Images, ImageCount, Get, {}, {}, i2(6)},
        {"ImageCount with an argument", Target::Images, ImageCount, Get, {{i4(1)}}, says({"ImageCount", "wrong number"}), {}},
        {"ImageCount written", Target::Images, ImageCount, Put, {{i2(3)}}, says({"ImageCount", "cannot be written"}), {}},
        {"ImageCount called", Target::Images, ImageCount, Call, {}, says({"ImageCount", "cannot be called"}), {}},
        {"an unknown image list member", Target::Images, 0x68030001, Get, {}, says({"Image list", "no member"}), {}},
    };
    // clang-format on
    return table;
}

} // namespace

// A data-driven test: Qt Test runs call() once for each row that call_data() adds, and pairs the
// two by the "_data" suffix, so they must be renamed together.
class tst_BadCalls : public QObject {
    Q_OBJECT
private slots:
    void call_data();
    void call();
};

// Passes the index of a case instead of the case itself, so Case needs no metatype declaration.
// The column name must match the one that call() fetches.
void tst_BadCalls::call_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

// The order matters: build and fill the strip, prepare the arguments, read the state, invoke,
// check the answer, read the state again. A failed check returns at once, so the state is compared
// only when the answer was right.
void tst_BadCalls::call() {
    QFETCH(int, row);
    const Case& c = cases()[std::size_t(row)];
    // Declared before the strip so that it is destroyed after the local strip pointer has been
    // released.
    QWidget parent;
    // The stored settings must describe six images, since the "ImageCount read" row expects 6.
    const auto images = controls::ImageListComponent::create(window::imageListStoredSettings(), {});
    const auto strip =
        controls::TabStripComponent::create(window::tabStripStoredSettings(), {&parent, nullptr});
    // Done before the first state reading, so that the bad ImageList writes have an assigned list
    // they could wrongly replace.
    strip->put(S::ImageList, Variant::object(images));
    // Without tabs the other two targets have no selection either, so "empty: SelectedTab" expects
    // 0.
    if (c.target == Target::Strip) {
        const char* tabs[][2] = {{"One", "ONE"}, {"Two", "TWO"}, {"Three", "THREE"}};
        // Item data runs 10, 11, 12 over the three tabs. The integer division makes the image
        // index 0 for each: 10 / 10 - 1, 11 / 10 - 1 and 12 / 10 - 1. The braces evaluate left to
        // right, so the image index is computed before data++ takes effect.
        std::int32_t data = 10;
        for (const auto& tab : tabs)
            strip->call(S::AddTab,
                        {text(tab[0]), i4(data / 10 - 1), i2(-1), text(tab[1]), i4(data++)});
    }
    // The cast gives both branches a common type: the two component classes differ, and the
    // conditional operator would not look for a shared base by itself.
    hosting::Dispatch& target =
        c.target == Target::Images ? static_cast<hosting::Dispatch&>(*images) : *strip;

    // By-reference arguments refer to variants that live through the call.
    std::vector<Variant> referenced;
    // Needed for correctness, not speed. "AddTab with a key in use" passes two references, and if
    // the second push_back moved the storage, the first reference would point at freed memory.
    referenced.reserve(c.args.size());
    std::vector<Variant> args;
    for (const Arg& arg : c.args) {
        if (arg.byRef) {
            referenced.push_back(arg.value);
            args.push_back(Variant::byRef(referenced.back()));
        } else {
            args.push_back(arg.value);
        }
    }
    // Read from the strip even when the image list is the target, so a call on the list must not
    // disturb the strip that uses it.
    const auto before = reliability::StripState::read(*strip);
    // Optional, so that an error with no text still counts as an error and is not mistaken for
    // success.
    std::optional<QString> error;
    Variant result;
    // Only RuntimeError is an expected way to fail. Any other exception leaves this function and
    // is not matched against the fragments.
    try {
        result = target.invoke(c.id, c.kind, args);
    } catch (const hosting::RuntimeError& e) {
        error = e.description();
    }
    if (c.fragments.isEmpty()) {
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        // Compared as debug text so that a mismatch prints both values in readable form.
        if (c.result)
            QCOMPARE(result.debugText(), c.result->debugText());
    } else {
        // Must come before the loop: it returns when there is no error, and the loop dereferences
        // `error`.
        QVERIFY2(error, "the call was accepted");
        for (const QString& fragment : c.fragments)
            QVERIFY2(error->contains(fragment),
                     qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(*error, fragment)));
    }
    // Catches calls that fail halfway, such as an AddTab that inserts the tab and only then
    // rejects its key.
    const auto after = reliability::StripState::read(*strip);
    QVERIFY2(after == before,
             qPrintable(before.describe() + QStringLiteral(" -> ") + after.describe()));
}

// The strip needs a QWidget parent, and widgets need the application object that this macro
// creates.
QTEST_MAIN(tst_BadCalls)
#include "tst_bad_calls.moc"
