// The tab commands and the style rebuild, over a recording tab strip, scripted boxes
// and fixed draws.
#include "components/image_list.h"
#include "components/tab_strip.h"
#include "tests/window/tab_command.h"
#include "tests/window/window_fixture.h"

#include <QtTest>

#include <cmath>

using namespace components::TabStripId;
using components::ImageListId::ImageCount;
using hosting::Variant;
using testing::FakeWindow;

// Drives the tab commands and the style rebuild and compares the exact calls that reach the strip
// and the image list, in order, with what the tables expect. A test sets what the components
// report, the answers to the boxes and the random draws, runs a command, then reads the recorded
// lines, the boxes shown and the number of draws used. Most commands are called directly as
// methods; the tests of an untrapped failure and of the rebuild click the button instead, so that
// the runtime is in the path. Reported values such as the tab count are set beforehand and stand
// for the state after the change.
Q_DECLARE_METATYPE(Variant)

namespace {

// The greatest float under 1, for the top end of a draw that can be 0 but does not reach 1.
const float belowOne = std::nextafter(1.0f, 0.0f);

// Takes the ClientLeft read as the sign of a layout, because a layout starts with it and the
// commands do not read it otherwise. The whole line must match, not a part of it.
bool ranLayout(const FakeWindow& w) {
    return w.strip().callLines().contains("get 0x6803000c");
}

rt::CommandButton& button(const FakeWindow& w, const char* name) {
    return w.control<rt::CommandButton>(name);
}

} // namespace

// Each test makes its own FakeWindow, and draws() one for each command, so no recorded call,
// answer or draw carries over from one case to the next.
class tst_Commands : public QObject {
    Q_OBJECT
private slots:
    void draws_data();
    void draws();
    void addTabCalls();
    void insertTabCalls();
    void removeTabCalls();
    void layoutConditions_data();
    void layoutConditions();
    void emptyAnswerDoesNothing_data();
    void emptyAnswerDoesNothing();
    void answersPassAsText_data();
    void answersPassAsText();
    void trappedFailures_data();
    void trappedFailures();
    void untrappedFailureShownAndStops();
    void removeAll_data();
    void removeAll();
    void rebuildWriteOrder_data();
    void rebuildWriteOrder();
};

// The expected values fit these sums, rounded to the nearest whole number with halves going to the
// even one: draw * 100 + 1 for the name, draw * count - 1 for Add Tab's image and draw * count for
// Insert Tab's. With 0.375 and 0.75 and six images, 38.5 gives Test38, 3.5 gives 4 and 4.5 gives
// 4.
void tst_Commands::draws_data() {
    QTest::addColumn<float>("nameDraw");
    QTest::addColumn<float>("imageDraw");
    QTest::addColumn<int>("imageCount");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("addImage");
    QTest::addColumn<int>("insertImage");

    QTest::newRow("zero") << 0.f << 0.f << 6 << "Test1" << -1 << 0;
    // The name can reach 101, not just 100: nearly 100 plus 1 rounds up. In the same way the
    // images reach 5 and 6 with a count of 6.
    QTest::newRow("largest below one") << belowOne << belowOne << 6 << "Test101" << 5 << 6;
    QTest::newRow("halves down to even") << 0.125f << 0.25f << 6 << "Test14" << 0 << 2;
    QTest::newRow("halves up to even") << 0.375f << 0.75f << 6 << "Test38" << 4 << 4;
    QTest::newRow("64") << 0.625f << 0.5f << 6 << "Test64" << 2 << 3;
    // A count of 0 cancels the draw: 0.9 * 0 - 1 is -1 for Add Tab and 0.9 * 0 is 0 for Insert
    // Tab.
    QTest::newRow("empty image list") << 0.5f << 0.9f << 0 << "Test51" << -1 << 0;
    // Catches a sum done in float. The exact value is about 1.499999989 and rounds to 1, but the
    // nearest float is 1.5, which would go to the even 2 and give Test2.
    QTest::newRow("just under a half") << 0.00499999989f << 0.5f << 6 << "Test1" << 2 << 3;
}

void tst_Commands::draws() {
    QFETCH(float, nameDraw);
    QFETCH(float, imageDraw);
    QFETCH(int, imageCount);
    QFETCH(QString, name);
    QFETCH(int, addImage);
    QFETCH(int, insertImage);

    for (const bool insert : {false, true}) {
        FakeWindow w({nameDraw, imageDraw});
        // The count is read between the two draws: after the name, before the image.
        int drawsWhenCounted = -1;
        // The answer is a function so that it can note how many draws were used at the moment the
        // window asks for the count. The start value of -1 makes the comparison with 1 fail if the
        // count is never read.
        w.images().setAnswer(ImageCount, [&](std::span<const Variant>) {
            drawsWhenCounted = w.random->draws();
            return Variant::i2(static_cast<std::int16_t>(imageCount));
        });
        // Only Insert Tab asks. The answer must not be empty, or it would add nothing.
        w.dialogs->inputAnswers = {"1"};
        if (insert)
            w.window->cmdInsertTab_Click();
        else
            w.window->cmdAddTab_Click();
        const auto& calls = w.strip().calls();
        const auto add =
            std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.id == AddTab; });
        QVERIFY(add != calls.end());
        // The one generated name is passed twice, as the first and the fourth argument, and costs
        // a single draw; the second draw is the image's.
        QCOMPARE(add->arguments[0].toText(), name);
        QCOMPARE(add->arguments[3].toText(), name);
        QCOMPARE(add->arguments[1], Variant::i4(insert ? insertImage : addImage));
        QCOMPARE(w.random->draws(), 2);
        QCOMPARE(drawsWhenCounted, 1);
    }
}

// The draws give 0.125 * 100 + 1 = 13.5, so Test14, and 0.25 * 6 - 1 = 0.5, so image 0.
void tst_Commands::addTabCalls() {
    FakeWindow w({0.125f, 0.25f});
    w.images().setValue(ImageCount, Variant::i2(6));
    // Any count but 1 will do. At 1 the command would lay the window out and the client reads
    // would follow in the list below.
    w.strip().setValue(TabCount, Variant::i4(7));
    w.window->cmdAddTab_Click();
    QCOMPARE(w.images().callLines(), QStringList({"get 0x68030005"}));
    QCOMPARE(w.strip().callLines(),
             QStringList({"call 0x6003001a (VT_BYREF|VT_BSTR Test14, VT_I4 0, VT_I2 -1, "
                          "VT_BYREF|VT_BSTR Test14)",
                          "get 0x68030002", "get 0x68030011"}));
    QVERIFY(w.dialogs->shown.empty());
}

void tst_Commands::insertTabCalls() {
    FakeWindow w({0.125f, 0.25f});
    w.images().setValue(ImageCount, Variant::i2(6));
    // The default answer is found in two steps: SelectedTab gives 2, then TabKey is read with that
    // index.
    w.strip().setValue(SelectedTab, Variant::i4(2));
    w.strip().setValue(TabKey, Variant::text("FORMAT"));
    // Runs while the box is up. A failed QCOMPARE in the lambda returns only from the lambda, but
    // it still marks the test as failed.
    w.dialogs->onShow = [&] { QCOMPARE(w.random->draws(), 0); }; // no draw before the answer
    w.window->cmdInsertTab_Click();
    QCOMPARE(w.dialogs->shown.size(), std::size_t(1));
    QCOMPARE(w.dialogs->shown[0].prompt,
             QString("Insert Before Which Tab? (Enter 1 based index or key)"));
    QCOMPARE(w.dialogs->shown[0].defaultText, QString("FORMAT"));
    // OK at once passes the selected tab's key.
    QCOMPARE(w.strip().callLines(),
             QStringList({"get 0x6803000d", "get 0x68030005 (VT_I4 2)",
                          "call 0x6003001a (VT_BYREF|VT_BSTR Test14, VT_I4 2, VT_BSTR FORMAT, "
                          "VT_BYREF|VT_BSTR Test14)",
                          "get 0x68030011"}));
}

// No answer is scripted, so the box gives back its default text, EDITOR, and that is the key
// removed. With five tabs reported as left there is no layout, and the count is the last thing
// read.
void tst_Commands::removeTabCalls() {
    FakeWindow w;
    w.strip().setValue(SelectedTab, Variant::i4(1));
    w.strip().setValue(TabKey, Variant::text("EDITOR"));
    w.strip().setValue(TabCount, Variant::i4(5));
    w.window->cmdRemoveTab_Click();
    QCOMPARE(w.dialogs->shown[0].prompt, QString("Which Tab?"));
    QCOMPARE(w.dialogs->shown[0].defaultText, QString("EDITOR"));
    QCOMPARE(w.strip().callLines(),
             QStringList({"get 0x6803000d", "get 0x68030005 (VT_I4 1)",
                          "call 0x6003001b (VT_BSTR EDITOR)", "get 0x68030002"}));
    QCOMPARE(w.random->draws(), 0);
}

// The rule behind the rows: Add Tab lays out when the count is 1 or the strip is multi-line,
// Insert Tab when it is multi-line, and Remove Tab and Remove All when the count is 0. The reads
// column pins which properties are asked, so a shortcut that skips a read fails even if the layout
// decision stays right.
void tst_Commands::layoutConditions_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QStringList>("reads"); // after the change, before any layout
    QTest::addColumn<bool>("layout");

    const QStringList countThenMulti = {"get 0x68030002", "get 0x68030011"};
    const QStringList multi = {"get 0x68030011"};
    const QStringList count = {"get 0x68030002"};
    // clang-format off
    // The count is what the strip reports after the change.
    //                                                   command        count multi   reads             layout
    // A first tab must not skip the MultiLine read: both are always read.
    QTest::newRow("add: 0 tabs, single row")          << "add"       << 0 << false << countThenMulti << false;
    // The only count at which a single-row strip is laid out by Add Tab; the rows for 0 and 2 fix
    // the limits on both sides.
    QTest::newRow("add: 1 tab, single row")           << "add"       << 1 << false << countThenMulti << true;
    QTest::newRow("add: 2 tabs, single row")          << "add"       << 2 << false << countThenMulti << false;
    QTest::newRow("add: 0 tabs, multi-line")          << "add"       << 0 << true  << countThenMulti << true;
    QTest::newRow("add: 1 tab, multi-line")           << "add"       << 1 << true  << countThenMulti << true;
    QTest::newRow("add: 2 tabs, multi-line")          << "add"       << 2 << true  << countThenMulti << true;
    QTest::newRow("add: 9 tabs, multi-line")          << "add"       << 9 << true  << countThenMulti << true;
    // Insert Tab makes no test of the count.
    QTest::newRow("insert: 0 tabs, single row")       << "insert"    << 0 << false << multi          << false;
    // The counterpart of Add Tab's row with the same state: here a count of 1 brings no layout.
    QTest::newRow("insert: 1 tab, single row")        << "insert"    << 1 << false << multi          << false;
    QTest::newRow("insert: 2 tabs, single row")       << "insert"    << 2 << false << multi          << false;
    QTest::newRow("insert: 0 tabs, multi-line")       << "insert"    << 0 << true  << multi          << true;
    QTest::newRow("insert: 1 tab, multi-line")        << "insert"    << 1 << true  << multi          << true;
    QTest::newRow("insert: 2 tabs, multi-line")       << "insert"    << 2 << true  << multi          << true;
    QTest::newRow("insert: 5 tabs, multi-line")       << "insert"    << 5 << true  << multi          << true;
    // Remove Tab and Remove All lay out on an empty strip only, and never read MultiLine.
    QTest::newRow("remove: 0 tabs, single row")       << "remove"    << 0 << false << count          << true;
    QTest::newRow("remove: 1 tab, single row")        << "remove"    << 1 << false << count          << false;
    QTest::newRow("remove: 2 tabs, single row")       << "remove"    << 2 << false << count          << false;
    QTest::newRow("remove: 0 tabs, multi-line")       << "remove"    << 0 << true  << count          << true;
    QTest::newRow("remove: 1 tab, multi-line")        << "remove"    << 1 << true  << count          << false;
    QTest::newRow("remove: 2 tabs, multi-line")       << "remove"    << 2 << true  << count          << false;
    QTest::newRow("remove: 3 tabs, multi-line")       << "remove"    << 3 << true  << count          << false;
    QTest::newRow("remove all: 0 tabs, single row")   << "removeAll" << 0 << false << count          << true;
    QTest::newRow("remove all: 1 tab, single row")    << "removeAll" << 1 << false << count          << false;
    QTest::newRow("remove all: 2 tabs, single row")   << "removeAll" << 2 << false << count          << false;
    QTest::newRow("remove all: 0 tabs, multi-line")   << "removeAll" << 0 << true  << count          << true;
    QTest::newRow("remove all: 1 tab, multi-line")    << "removeAll" << 1 << true  << count          << false;
    QTest::newRow("remove all: 2 tabs, multi-line")   << "removeAll" << 2 << true  << count          << false;
    // clang-format on
}

void tst_Commands::layoutConditions() {
    QFETCH(QString, command);
    QFETCH(int, tabCount);
    QFETCH(bool, multiLine);
    QFETCH(QStringList, reads);
    QFETCH(bool, layout);
    FakeWindow w;
    w.strip().setValue(TabCount, Variant::i4(tabCount));
    w.strip().setValue(MultiLine, Variant::boolean(multiLine));
    // Becomes the default answer of Insert Tab and Remove Tab. It must not be empty, because an
    // empty answer ends the command before it changes anything.
    w.strip().setValue(TabKey, Variant::text("GENERAL"));
    w.dialogs->messageAnswers = {rt::MsgBox::Yes};
    // As a user at the commands sees it; no command switches the panels.
    auto& picTab = w.control<rt::Panel>("picTab");
    auto& picTestCtrl = w.control<rt::Panel>("picTestCtrl");
    picTab.setVisible(false);
    picTestCtrl.setVisible(true);
    testing::runTabCommand(*w.window, command);
    QCOMPARE(ranLayout(w), layout);
    const QStringList lines = w.strip().callLines();
    // The first method call is the change itself. The property reads before it, which fetch the
    // default answer, are left out of the comparison.
    const auto change = std::find_if(lines.begin(), lines.end(),
                                     [](const QString& line) { return line.startsWith("call "); });
    QVERIFY(change != lines.end());
    // The search ends at lines.end() when there was no layout, so the slice then holds everything
    // after the change. For Add Tab with one tab it stops at ClientLeft and leaves the count and
    // MultiLine reads.
    const auto layoutStart = std::find(change, lines.end(), QString("get 0x6803000c"));
    QCOMPARE(QStringList(change + 1, layoutStart), reads);
    QVERIFY(!picTab.visible());
    QVERIFY(picTestCtrl.visible());
}

// Both commands have read the selected tab and its key by the time they ask, so those two reads
// are the only calls allowed when the answer is empty.
void tst_Commands::emptyAnswerDoesNothing_data() {
    QTest::addColumn<bool>("insert");
    QTest::addColumn<Variant>("selected"); // what SelectedTab reports
    QTest::addColumn<QString>("keyRead");
    // clang-format off
    //                                                  insert   selected              keyRead
    QTest::newRow("insert")                          << true  << Variant()          << "get 0x68030005 (VT_I4 0)";
    QTest::newRow("remove")                          << false << Variant()          << "get 0x68030005 (VT_I4 0)";
    // The selected tab goes to the nearest whole number, never cut towards zero.
    QTest::newRow("insert: selected 3.5 goes to 4")  << true  << Variant::r8(3.5)   << "get 0x68030005 (VT_I4 4)";
    QTest::newRow("remove: selected 2.75 goes to 3") << false << Variant::r4(2.75f) << "get 0x68030005 (VT_I4 3)";
    // clang-format on
}

void tst_Commands::emptyAnswerDoesNothing() {
    QFETCH(bool, insert);
    QFETCH(Variant, selected);
    QFETCH(QString, keyRead);
    // Three different draws, so that a draw wasted by the cancelled command shows in the next
    // name: after one the name would come from 0.25, after two from 0.625, and neither gives
    // Test14.
    FakeWindow w({0.125f, 0.25f, 0.625f});
    w.strip().setValue(SelectedTab, selected);
    w.strip().setValue(TabKey, Variant::text("GENERAL"));
    w.dialogs->inputAnswers = {""}; // as Cancel gives
    insert ? w.window->cmdInsertTab_Click() : w.window->cmdRemoveTab_Click();
    QCOMPARE(w.strip().callLines(), QStringList({"get 0x6803000d", keyRead}));
    QVERIFY(w.images().calls().empty());
    QCOMPARE(w.random->draws(), 0);
    QCOMPARE(w.dialogs->shown.size(), std::size_t(1));
    // The next generated name is the one that would have come anyway.
    w.strip().clearCalls();
    w.window->cmdAddTab_Click();
    QCOMPARE(w.strip().calls()[0].arguments[0].toText(), QString("Test14"));
}

// An answer is passed on as it was typed. A digit is not turned into a number, and blanks are not
// trimmed to an empty answer, which would do nothing.
void tst_Commands::answersPassAsText_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("digit") << "2";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("markup") << "<b>bold</b>";
    // The length of 3 is given because fromUtf16 would otherwise stop at the NUL and leave just
    // "a".
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"a\0b", 3);
}

void tst_Commands::answersPassAsText() {
    QFETCH(QString, answer);
    FakeWindow w;
    // One answer for each of the two commands, Insert Tab first.
    w.dialogs->inputAnswers = {answer, answer};
    w.window->cmdInsertTab_Click();
    w.window->cmdRemoveTab_Click();
    const auto& calls = w.strip().calls();
    int checked = 0;
    for (const auto& call : calls) {
        if (call.id == AddTab) {
            QCOMPARE(call.argumentTypes[2], QString("VT_BSTR"));
            QCOMPARE(call.arguments[2].toText(), answer);
            ++checked;
        } else if (call.id == RemoveTab) {
            QCOMPARE(call.argumentTypes[0], QString("VT_BSTR"));
            QCOMPARE(call.arguments[0].toText(), answer);
            ++checked;
        }
    }
    // One AddTab and one RemoveTab. Without this the test would pass if neither command made its
    // call.
    QCOMPARE(checked, 2);
}

// Fails each step of Insert Tab and Remove Tab in turn. The number of strip calls follows from the
// order of the steps: for Insert Tab, SelectedTab, TabKey, AddTab and MultiLine make 1 to 4; for
// Remove Tab, SelectedTab, TabKey, RemoveTab and TabCount do.
void tst_Commands::trappedFailures_data() {
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("failing");
    QTest::addColumn<bool>("onImageList");
    QTest::addColumn<Variant>("answer"); // empty: the member fails with `refusal`
    QTest::addColumn<int>("callsMade");  // on the strip, the failing one included
    QTest::addColumn<QString>("shown");

    const QString refusal = "No tab 'Q': no such key";
    // clang-format off
    //                                                       insert   failing             images   answer                       calls shown
    QTest::newRow("insert: SelectedTab")                  << true  << SelectedTab      << false << Variant()                 << 1 << refusal;
    QTest::newRow("insert: TabKey")                       << true  << TabKey           << false << Variant()                 << 2 << refusal;
    // The count is read from the image list between TabKey and AddTab, so the strip has had two
    // calls. The images column is needed because this id equals TabKey's.
    QTest::newRow("insert: ImageCount")                   << true  << int(ImageCount)  << true  << Variant()                 << 2 << refusal;
    QTest::newRow("insert: AddTab")                       << true  << AddTab           << false << Variant()                 << 3 << refusal;
    QTest::newRow("insert: MultiLine")                    << true  << MultiLine        << false << Variant()                 << 4 << refusal;
    // A count cut to 16 bits would pass as -32768 and make an image index of it.
    QTest::newRow("insert: ImageCount beyond 16 bits")    << true  << int(ImageCount)  << true  << Variant::i4(32768)        << 2 << "Overflow";
    // 2147483648 is one more than a signed 32-bit number can hold. The command stops at the
    // conversion, so TabKey is not read and the strip has one call.
    QTest::newRow("insert: SelectedTab beyond 32 bits")   << true  << SelectedTab      << false << Variant::r8(2147483648.0) << 1 << "Overflow";
    QTest::newRow("remove: SelectedTab")                  << false << SelectedTab      << false << Variant()                 << 1 << refusal;
    QTest::newRow("remove: TabKey")                       << false << TabKey           << false << Variant()                 << 2 << refusal;
    QTest::newRow("remove: RemoveTab")                    << false << RemoveTab        << false << Variant()                 << 3 << refusal;
    QTest::newRow("remove: TabCount")                     << false << TabCount         << false << Variant()                 << 4 << refusal;
    // clang-format on
}

void tst_Commands::trappedFailures() {
    QFETCH(bool, insert);
    QFETCH(int, failing);
    QFETCH(bool, onImageList);
    QFETCH(Variant, answer);
    QFETCH(int, callsMade);
    QFETCH(QString, shown);
    FakeWindow w;
    // Would make Insert Tab lay out if it carried on after the failure, which gives the last check
    // of this test something to catch.
    w.strip().setValue(MultiLine, Variant::boolean(true));
    w.dialogs->inputAnswers = {"2"};
    testing::RecordingComponent& component = onImageList ? w.images() : w.strip();
    // An empty answer column means that the member refuses. Otherwise it succeeds with a value
    // that the window cannot convert, and the failure arises on the window's side.
    if (answer.type() == hosting::VarType::Empty)
        component.failOn(failing, "No tab 'Q': no such key");
    else
        component.setValue(failing, answer);
    insert ? w.window->cmdInsertTab_Click() : w.window->cmdRemoveTab_Click();
    QVERIFY(!w.dialogs->shown.empty());
    // The last box, because the question may come before it: a failure at SelectedTab shows the
    // message alone, one at AddTab shows it after the question.
    const auto& last = w.dialogs->shown.back();
    QCOMPARE(last.kind, QString("message"));
    QCOMPARE(last.prompt, shown);
    QCOMPARE(last.flags, 48);
    QCOMPARE(int(w.strip().calls().size()), callsMade);
    QVERIFY(!ranLayout(w));
}

// Add Tab's failure is shown by the runtime, so this test clicks the button where the others call
// the method. The strip's own text must reach the user unchanged.
void tst_Commands::untrappedFailureShownAndStops() {
    FakeWindow w;
    w.images().setValue(ImageCount, Variant::i2(6));
    w.strip().failOn(AddTab, "Key 'Test51' is already in use");
    button(w, "cmdAddTab").click(); // through the runtime, as a user's click
    QCOMPARE(w.dialogs->shown.size(), std::size_t(1));
    QCOMPARE(w.dialogs->shown[0].prompt, QString("Key 'Test51' is already in use"));
    // Steps after the failing one did not run.
    QCOMPARE(w.strip().callLines().size(), 1);
    // The window is still usable.
    w.strip().setAnswer(AddTab, [](std::span<const Variant>) { return Variant(); });
    button(w, "cmdAddTab").click();
    // mid(1) skips the failed call, which was recorded like the others. The second click gives the
    // same Test51, from 0.5 * 100 + 1, and image 2, from 0.5 * 6 - 1.
    QCOMPARE(w.strip().callLines().mid(1),
             QStringList({"call 0x6003001a (VT_BYREF|VT_BSTR Test51, VT_I4 2, VT_I2 -1, "
                          "VT_BYREF|VT_BSTR Test51)",
                          "get 0x68030002", "get 0x68030011"}));
}

void tst_Commands::removeAll_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("calls");
    // With No the strip must not be touched at all, not even read.
    QTest::newRow("no") << int(rt::MsgBox::No) << QStringList();
    // After ClearTabs the count is read, and since it is 0 a layout follows. That layout reads the
    // four client values twice over, in the same order.
    QTest::newRow("yes") << int(rt::MsgBox::Yes)
                         << QStringList({"call 0x6003001c", "get 0x68030002", "get 0x6803000c",
                                         "get 0x6803000b", "get 0x6803000a", "get 0x68030009",
                                         "get 0x6803000c", "get 0x6803000b", "get 0x6803000a",
                                         "get 0x68030009"});
}

void tst_Commands::removeAll() {
    QFETCH(int, answer);
    QFETCH(QStringList, calls);
    FakeWindow w;
    w.dialogs->messageAnswers = {answer};
    w.window->cmdRemoveAll_Click();
    QCOMPARE(w.dialogs->shown[0].prompt, QString("Are you sure you want to remove all tabs?"));
    QCOMPARE(w.dialogs->shown[0].flags, 36);
    QCOMPARE(w.strip().callLines(), calls);
}

// Rebuild writes Buttons first and reads it back at once. What the strip then reports, not what
// the box says, decides whether FlatButtons and FlatSeparators are written. The tail comes in
// every case and ends with the Rebuild call, after all the writes.
void tst_Commands::rebuildWriteOrder_data() {
    QTest::addColumn<int>("buttonsBox");
    QTest::addColumn<bool>("stripTakesButtons");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("writes"); // on every press

    const QStringList head = {"put 0x68030013 (VT_BOOL True)", "get 0x68030013",
                              "put 0x68030012 (VT_BOOL True)", "put 0x68030015 (VT_BOOL False)"};
    const QStringList headUnchecked = {"put 0x68030013 (VT_BOOL False)", "get 0x68030013"};
    // True is written but the strip still reports False, so the two flat styles are left out
    // although the box is checked.
    const QStringList headRefused = {"put 0x68030013 (VT_BOOL True)", "get 0x68030013"};
    const QStringList tail = {"put 0x68030011 (VT_BOOL True)", "put 0x68030014 (VT_BOOL False)",
                              "put 0x68030016 (VT_I4 2)", "call 0x6003001e"};
    // clang-format off
    //                                                         box  takes    presses writes
    QTest::newRow("buttons checked")                        << 1 << true  << 1 << head + tail;
    QTest::newRow("buttons unchecked: flats not written")   << 0 << true  << 1 << headUnchecked + tail;
    // Only the value 1 counts as checked; the third state, 2, is written as False.
    QTest::newRow("buttons grayed counts as unchecked")     << 2 << true  << 1 << headUnchecked + tail;
    QTest::newRow("strip refuses buttons")                  << 1 << false << 1 << headRefused + tail;
    // Nothing changed between the presses: the same writes again, and Rebuild again.
    QTest::newRow("pressed twice")                          << 1 << true  << 2 << head + tail;
    // clang-format on
}

void tst_Commands::rebuildWriteOrder() {
    QFETCH(int, buttonsBox);
    QFETCH(bool, stripTakesButtons);
    QFETCH(int, presses);
    QFETCH(QStringList, writes);
    FakeWindow w;
    w.window->Form_Load();
    // The boxes are set to differ from one another where they can, so that a write taking its
    // value from the wrong box is more likely to show: flat buttons and multi-line on, flat
    // separators and hot tracking off.
    w.control<rt::CheckBox>("chkButtons").setValue(static_cast<std::int16_t>(buttonsBox));
    w.control<rt::CheckBox>("chkFlatButtons").setValue(1);
    w.control<rt::CheckBox>("chkFlatSeparators").setValue(0);
    w.control<rt::CheckBox>("chkMultiLine").setValue(1);
    w.control<rt::CheckBox>("chkHotTrack").setValue(0);
    w.control<rt::DropDownList>("cboAlign").setListIndex(2);
    // From here each read of Buttons gives False, whatever was written before it.
    if (!stripTakesButtons)
        w.strip().setAnswer(Buttons,
                            [](std::span<const Variant>) { return Variant::boolean(false); });
    // Rebuilding switches no panel.
    w.control<rt::Panel>("picTab").setVisible(false);
    w.control<rt::Panel>("picTestCtrl").setVisible(true);
    for (int press = 1; press <= presses; ++press) {
        // Drops the calls of Form_Load and of the press before, so each press is compared from its
        // own first write.
        w.strip().clearCalls();
        w.control<rt::CommandButton>("cmdRebuild").click();
        const QStringList lines = w.strip().callLines();
        // Only as many lines as the row lists, since the layout and the read-back follow in the
        // same recording.
        QCOMPARE(lines.mid(0, writes.size()), writes);
        // Then the layout, then the read-back, which shows what the strip reports.
        QCOMPARE(lines.value(writes.size()), QString("get 0x6803000c"));
        // Align is the last property read back, so this shows that the read-back ran to its end.
        QCOMPARE(lines.last(), QString("get 0x68030016"));
    }
    // A strip that refuses a style is no error: the user gets no box and sees the refusal only in
    // the controls.
    QVERIFY(w.dialogs->shown.empty());
    QCOMPARE(w.control<rt::DropDownList>("cboAlign").listIndex(), 2);
    QCOMPARE(w.control<rt::CheckBox>("chkMultiLine").value(), 1);
    // The read-back overwrites the box with what the strip reports. A refused check mark ends as
    // 0, and so does the grayed 2, which was written as False and comes back as unchecked.
    QCOMPARE(w.control<rt::CheckBox>("chkButtons").value(),
             (stripTakesButtons && buttonsBox == 1) ? 1 : 0);
    QVERIFY(!w.control<rt::Panel>("picTab").visible());
    QVERIFY(w.control<rt::Panel>("picTestCtrl").visible());
}

QTEST_MAIN(tst_Commands)
#include "tst_commands.moc"
