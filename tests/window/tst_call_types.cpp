// The argument types of every call the window makes on its components, the container
// members included, against the types of the contract. The strip has no widget here,
// so Left, Top and Move reach it and are recorded with the rest.
#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/container_members.h"
#include "tests/window/window_fixture.h"

#include <QtTest>

#include <set>

using hosting::InvokeKind;
using hosting::Variant;
using testing::FakeWindow;
using testing::RecordedCall;

// Plays one scripted user session against components that record every call, then holds the
// recorded argument types against tables typed from the contract. The session runs once, in
// initTestCase, and the tests read only the copies of the calls taken at its end, so their order
// does not matter. The checks go both ways: members() demands that each listed member and form was
// used, noOtherMembers() that the window used nothing beyond the list. A window that calls a new
// member therefore needs an entry in both tables and a step in the session that reaches it.
Q_DECLARE_METATYPE(InvokeKind)

namespace {

constexpr InvokeKind Get = InvokeKind::PropertyGet;
constexpr InvokeKind Put = InvokeKind::PropertyPut;
constexpr InvokeKind Call = InvokeKind::Method;

// A call without arguments gives the empty string, which counts as a form of its own.
QString typesOf(const RecordedCall& call) {
    return call.argumentTypes.join(QStringLiteral(", "));
}

// One user's session over every command, the rebuild and the strip's events, with the
// strip multi-line so that each command lays the window out.
struct Session {
    Session() : w({0.125f, 0.25f}, {}, FakeWindow::Strip::Windowless) {
        namespace Id = components::TabStripId;
        auto& strip = w.strip();
        strip.setValue(hosting::ContainerMember::Left, Variant::r4(120));
        strip.setValue(hosting::ContainerMember::Top, Variant::r4(120));
        strip.setValue(Id::MultiLine, Variant::boolean(true));
        strip.setValue(Id::SelectedTab, Variant::i4(1));
        strip.setValue(Id::TabKey, Variant::text("EDITOR"));
        // MultiLine makes Add Tab and Insert Tab lay out, but Remove Tab and Remove All do so only
        // when the strip reports no tabs, hence a count of 0.
        strip.setValue(Id::TabCount, Variant::i4(0));
        for (hosting::DispId client :
             {Id::ClientLeft, Id::ClientTop, Id::ClientWidth, Id::ClientHeight})
            strip.setValue(client, Variant::i4(300));
        w.images().setValue(components::ImageListId::ImageCount, Variant::i2(6));
        // The answers are used in order: "2" goes to Insert Tab, "EDITOR" to Remove Tab. The Yes
        // below is for Remove All, which would leave the strip alone without it.
        w.dialogs->inputAnswers = {"2", "EDITOR"};
        w.dialogs->messageAnswers = {rt::MsgBox::Yes};

        w.window->show();
        w.window->cmdAddTab_Click();
        w.window->cmdInsertTab_Click();
        w.window->cmdRemoveTab_Click();
        w.window->cmdRemoveAll_Click();
        // Rebuild writes FlatButtons and FlatSeparators only with buttons on, so without this
        // check mark their two put rows would find no call.
        w.control<rt::CheckBox>("chkButtons").setValue(1);
        w.window->cmdRebuild_Click();
        Variant cancel = Variant::boolean(false);
        strip.raise(components::TabStripEvent::BeforeClick,
                    {Variant::i4(2), Variant::byRef(cancel)});
        strip.raise(components::TabStripEvent::TabClick, {Variant::i4(2)});
    }
    FakeWindow w;
};

} // namespace

class tst_CallTypes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void members_data();
    void members();
    void noOtherMembers();
    void addTabAfterTheLastIsMinusOne();

private:
    std::unique_ptr<Session> session_;
    // Copies, so a later call on the components cannot change what the tests look at. They stay
    // empty until initTestCase has run.
    std::vector<RecordedCall> stripCalls_;
    std::vector<RecordedCall> imageListCalls_;
};

void tst_CallTypes::initTestCase() {
    session_ = std::make_unique<Session>();
    // A failure box on top of these three would break the count. QtTest skips the other tests when
    // initTestCase fails, so none of them judges a session that went wrong here.
    QCOMPARE(int(session_->w.dialogs->shown.size()), 3); // two questions and the confirmation
    stripCalls_ = session_->w.strip().calls();
    imageListCalls_ = session_->w.images().calls();
}

void tst_CallTypes::members_data() {
    QTest::addColumn<bool>("onStrip");
    QTest::addColumn<uint>("id");
    QTest::addColumn<InvokeKind>("kind");
    QTest::addColumn<QStringList>("forms"); // the argument types of each allowed form
    // One form with no arguments, not an empty list: members() compares the number of forms seen
    // with the number listed, and a call without arguments is seen as one form, the empty string.
    const QStringList none = {""};
    // Typed from the contract: ids, kinds and the types of the arguments in call order.
    // clang-format off
    QTest::newRow("TabCount")            << true  << 0x68030002u << Get  << none;
    // Both forms must turn up in the session, the index by value and the index by reference;
    // dropping either use in the window fails this row.
    QTest::newRow("TabKey")              << true  << 0x68030005u << Get  << QStringList{"VT_I4", "VT_BYREF|VT_I4"};
    QTest::newRow("TabItemData")         << true  << 0x68030006u << Get  << QStringList{"VT_I4"};
    QTest::newRow("TabIcon")             << true  << 0x68030007u << Get  << QStringList{"VT_I4"};
    QTest::newRow("TabText")             << true  << 0x68030008u << Get  << QStringList{"VT_I4"};
    QTest::newRow("ClientHeight")        << true  << 0x68030009u << Get  << none;
    QTest::newRow("ClientWidth")         << true  << 0x6803000Au << Get  << none;
    QTest::newRow("ClientTop")           << true  << 0x6803000Bu << Get  << none;
    QTest::newRow("ClientLeft")          << true  << 0x6803000Cu << Get  << none;
    QTest::newRow("SelectedTab")         << true  << 0x6803000Du << Get  << none;
    QTest::newRow("ImageList put")       << true  << 0x6803000Eu << Put  << QStringList{"VT_DISPATCH"};
    QTest::newRow("MultiLine")           << true  << 0x68030011u << Get  << none;
    QTest::newRow("MultiLine put")       << true  << 0x68030011u << Put  << QStringList{"VT_BOOL"};
    QTest::newRow("FlatButtons")         << true  << 0x68030012u << Get  << none;
    QTest::newRow("FlatButtons put")     << true  << 0x68030012u << Put  << QStringList{"VT_BOOL"};
    QTest::newRow("Buttons")             << true  << 0x68030013u << Get  << none;
    QTest::newRow("Buttons put")         << true  << 0x68030013u << Put  << QStringList{"VT_BOOL"};
    QTest::newRow("HotTrack")            << true  << 0x68030014u << Get  << none;
    QTest::newRow("HotTrack put")        << true  << 0x68030014u << Put  << QStringList{"VT_BOOL"};
    QTest::newRow("FlatSeparators")      << true  << 0x68030015u << Get  << none;
    QTest::newRow("FlatSeparators put")  << true  << 0x68030015u << Put  << QStringList{"VT_BOOL"};
    QTest::newRow("Align")               << true  << 0x68030016u << Get  << none;
    QTest::newRow("Align put")           << true  << 0x68030016u << Put  << QStringList{"VT_I4"};
    // The third argument tells the uses apart: a VT_I2 where the tab goes last, a VT_BSTR where
    // Insert Tab passes the answer as typed. Only the start-up calls have a fifth argument.
    QTest::newRow("AddTab")              << true  << 0x6003001Au << Call << QStringList{
        "VT_BSTR, VT_I4, VT_I2, VT_BSTR, VT_I4",                    // start-up, all by value
        "VT_BYREF|VT_BSTR, VT_I4, VT_I2, VT_BYREF|VT_BSTR",         // Add Tab
        "VT_BYREF|VT_BSTR, VT_I4, VT_BSTR, VT_BYREF|VT_BSTR"};      // Insert Tab
    QTest::newRow("RemoveTab")           << true  << 0x6003001Bu << Call << QStringList{"VT_BSTR"};
    QTest::newRow("ClearTabs")           << true  << 0x6003001Cu << Call << none;
    QTest::newRow("Rebuild")             << true  << 0x6003001Eu << Call << none;
    QTest::newRow("Left")                << true  << 0x80010003u << Get  << none;
    QTest::newRow("Top")                 << true  << 0x80010004u << Get  << none;
    QTest::newRow("Move")                << true  << 0x80011002u << Call << QStringList{"VT_R4, VT_R4, VT_R4, VT_R4"};
    // The same id as TabKey on the strip. The onStrip column keeps the two apart by choosing which
    // component's calls are searched.
    QTest::newRow("ImageCount")          << false << 0x68030005u << Get  << none;
    // clang-format on
}

// Each member was called, and every call of it in one of its forms.
void tst_CallTypes::members() {
    QFETCH(bool, onStrip);
    QFETCH(uint, id);
    QFETCH(InvokeKind, kind);
    QFETCH(QStringList, forms);
    // A set, because repeats of a form count once: the six start-up calls of AddTab add one entry,
    // Add Tab and Insert Tab one each, which makes the three that its row lists. A member never
    // called leaves the set empty and fails too.
    std::set<QString> seen;
    for (const RecordedCall& call : onStrip ? stripCalls_ : imageListCalls_) {
        // The id alone is not enough, since reading and writing a property share it: 0x68030011 is
        // both the MultiLine get and the MultiLine put.
        if (call.id != hosting::DispId(id) || call.kind != kind)
            continue;
        QVERIFY2(forms.contains(typesOf(call)), qPrintable(call.toString()));
        seen.insert(typesOf(call));
    }
    // Every form the window uses is used in the session, so none goes unchecked.
    QCOMPARE(int(seen.size()), int(forms.size()));
}

// The reverse of members(), which passes over calls that no row names. Here each recorded call
// must be in the list, so this set has to follow the strip rows of members_data().
void tst_CallTypes::noOtherMembers() {
    const std::set<std::pair<uint, InvokeKind>> known = {
        {0x68030002u, Get},  {0x68030005u, Get},  {0x68030006u, Get},  {0x68030007u, Get},
        {0x68030008u, Get},  {0x68030009u, Get},  {0x6803000Au, Get},  {0x6803000Bu, Get},
        {0x6803000Cu, Get},  {0x6803000Du, Get},  {0x6803000Eu, Put},  {0x68030011u, Get},
        {0x68030011u, Put},  {0x68030012u, Get},  {0x68030012u, Put},  {0x68030013u, Get},
        {0x68030013u, Put},  {0x68030014u, Get},  {0x68030014u, Put},  {0x68030015u, Get},
        {0x68030015u, Put},  {0x68030016u, Get},  {0x68030016u, Put},  {0x6003001Au, Call},
        {0x6003001Bu, Call}, {0x6003001Cu, Call}, {0x6003001Eu, Call}, {0x80010003u, Get},
        {0x80010004u, Get},  {0x80011002u, Call},
    };
    for (const RecordedCall& call : stripCalls_)
        QVERIFY2(known.count({uint(call.id), call.kind}), qPrintable(call.toString()));
    // The image list may only be asked for its count. Comparing the whole text also rules out
    // arguments.
    for (const RecordedCall& call : imageListCalls_)
        QCOMPARE(call.toString(), QString("get 0x68030005"));
}

void tst_CallTypes::addTabAfterTheLastIsMinusOne() {
    int checked = 0;
    for (const RecordedCall& call : stripCalls_) {
        // value(2) gives an empty string when a call has fewer than three arguments, where an
        // index would be out of range. Insert Tab's call is passed over because its third argument
        // is a VT_BSTR.
        if (call.id != hosting::DispId(0x6003001A) || call.argumentTypes.value(2) != "VT_I2")
            continue;
        QCOMPARE(call.arguments[2], Variant::i2(-1));
        ++checked;
    }
    // Without the count, a loop that matched nothing would pass.
    QCOMPARE(checked, 7); // the six tabs of start-up and Add Tab's
}

QTEST_MAIN(tst_CallTypes)
#include "tst_call_types.moc"
