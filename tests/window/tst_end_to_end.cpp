// The tester with the real tab strip and image list, offscreen, driven as a user would.
#include "tests/support/box_exits.h"
#include "tests/window/place.h"
#include "tests/window/real_window.h"
#include "tests/window/strip_under_test.h"
#include "tests/window/tab_command.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <QWindow>

#include <functional>

using hosting::Variant;
using testing::Place;
using testing::placeOf;
using testing::RealWindow;
using testing::WayOut;

namespace {

Place clientOf(const RealWindow& w) {
    components::TabStrip strip = w.tabs();
    return {float(strip.ClientLeft()), float(strip.ClientTop()), float(strip.ClientWidth()),
            float(strip.ClientHeight())};
}

void checkPanelsOverClient(const RealWindow& w) {
    const Place client = clientOf(w);
    QCOMPARE(placeOf(w.control<rt::Panel>("picTab")), client);
    QCOMPARE(placeOf(w.control<rt::Panel>("picTestCtrl")), client);
    auto& picTab = w.control<rt::Panel>("picTab");
    QCOMPARE(placeOf(w.control<rt::ListBox>("lstInfo")),
             (Place{0, 0, picTab.scaleWidth(), picTab.scaleHeight()}));
}

// Runs the action on the next modal box once it is up, polling since the box opens
// inside a nested event loop.
void whenBoxOpens(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(box);
    });
    poll->start();
}

// Answers the next modal box by typing into it, as a person would; notes its title.
void answerNextBox(const QString& typed, Qt::Key key, QStringList* titles = nullptr) {
    whenBoxOpens([typed, key, titles](QWidget* box) {
        if (titles)
            *titles << box->windowTitle();
        if (auto* edit = box->findChild<QLineEdit*>()) {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, key);
            return;
        }
        testing::press(box, key);
    });
}

} // namespace

class tst_EndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clickingTabsLogsAndSwitchesPanels();
    void keysThatAreNotQuiteEditorShowCommands_data();
    void keysThatAreNotQuiteEditorShowCommands();
    void focusAndRightClickLines();
    void clicksOnTab40000();
    void hotTrackingAsStored();
    void windowSizes_data();
    void windowSizes();
    void layoutRules_data();
    void layoutRules();
    void addTabUntilAKeyRepeats();
    void insertAndRemoveByName();
    void removeAll();
    void rebuildStyles_data();
    void rebuildStyles();
    void realBoxesWithKeys();
    void removeAllClosedWithoutAnAnswerKeepsTabs_data();
    void removeAllClosedWithoutAnAnswerKeepsTabs();
};

void tst_EndToEnd::initTestCase() {
    testing::installStripUnderTest();
}

void tst_EndToEnd::clickingTabsLogsAndSwitchesPanels() {
    RealWindow w;
    w.show();
    w.clickTab("Editor Format");
    // The press gives the strip the focus first.
    QCOMPARE(w.log(),
             QStringList({"GotFocus",
                          "Tab_BeforeClick:2  (Text: 'Editor Format', Image: 1, Key: FORMAT, "
                          "ItemData: 2000)",
                          "Tab_Click:2  (Text: 'Editor Format', Image: 1, Key: FORMAT, "
                          "ItemData: 2000)"}));
    QVERIFY(w.control<rt::Panel>("picTestCtrl").visible());
    QVERIFY(!w.control<rt::Panel>("picTab").visible());
    w.clickTab("Editor");
    QVERIFY(w.control<rt::Panel>("picTab").visible());
    QVERIFY(!w.control<rt::Panel>("picTestCtrl").visible());
    QVERIFY(w.log().last().startsWith("Tab_Click:1  (Text: 'Editor', Image: 0, Key: EDITOR,"));
}

void tst_EndToEnd::keysThatAreNotQuiteEditorShowCommands_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("trailing blank") << "EDITOR ";
    QTest::newRow("lower case") << "editor";
}

void tst_EndToEnd::keysThatAreNotQuiteEditorShowCommands() {
    QFETCH(QString, key);
    RealWindow w;
    w.show();
    // First, so that it is in view.
    // Named by its text position, with item data: a form the window itself never uses.
    w.tabs().object().call(components::TabStripId::AddTab,
                           {Variant::text("Near"), Variant::i4(0), Variant::text("1"),
                            Variant::text(key), Variant::i4(7)});
    w.clickTab("Near");
    QVERIFY(w.control<rt::Panel>("picTestCtrl").visible());
    QVERIFY(!w.control<rt::Panel>("picTab").visible());
    QVERIFY(w.log().last().endsWith(", Key: " + key + ", ItemData: 7)"));
}

void tst_EndToEnd::focusAndRightClickLines() {
    RealWindow w;
    w.show();
    w.strip()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.log(), QStringList({"GotFocus"}));
    w.control<rt::ListBox>("lstInfo").widget()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.log(), QStringList({"GotFocus", "LostFocus"}));
    w.clickTab("General", Qt::RightButton);
    QVERIFY(w.log().contains("TabRightClick"));
    QCOMPARE(w.log().filter("Tab_Click").size(), 0); // a right click selects nothing
}

// Past 32,767 tabs the index still goes into the line whole: a 16-bit index gave an
// Overflow box and no line.
void tst_EndToEnd::clicksOnTab40000() {
    if (!testing::hostsOurStrip())
        QSKIP("QTabBar lays out every tab on each insert: 4,000 tabs took 22 s, 40,000 take "
              "longer than the test may run");
    RealWindow w;
    w.show();
    components::TabStrip strip = w.tabs();
    strip.ClearTabs();
    for (int i = 1; i <= 40000; ++i)
        strip.AddTab(QString("T%1").arg(i), i % 6, -1, QString("K%1").arg(i), i);
    QCOMPARE(strip.TabCount(), 40000);
    w.strip()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.strip()->hasFocus() || w.strip()->isAncestorOf(QApplication::focusWidget()));
    // End goes to the last tab the way a click does; then a click on it, now in view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(strip.SelectedTab(), 40000);
    w.clickTab("T40000");
    const QString described = "40000  (Text: 'T40000', Image: 4, Key: K40000, ItemData: 40000)";
    const QStringList clicks = {"Tab_BeforeClick:" + described, "Tab_Click:" + described};
    QCOMPARE(w.log().mid(w.log().size() - 2), clicks);
    QVERIFY(w.log().filter("Tab_Click:").size() >= 1);
    for (const QString& line : w.log())
        QVERIFY2(line == "GotFocus" || clicks.contains(line), qPrintable(line));
    QVERIFY(w.dialogs->shown.empty());
    QVERIFY(w.control<rt::Panel>("picTestCtrl").visible());
}

// The stored "hottrack" is true: the tab under the pointer lights up from the start,
// before any Rebuild, and no longer once the box is cleared and the strip rebuilt.
void tst_EndToEnd::hotTrackingAsStored() {
    RealWindow w;
    w.show();
    QVERIFY(w.tabs().HotTrack());
    // Through the window, as the window system delivers a move: a pointer that cannot
    // be warped (as on Wayland) still reaches the strip this way.
    const auto pointAt = [&w](QPoint inStrip) {
        QWidget* top = w.strip()->window();
        QTest::mouseMove(top->windowHandle(), w.strip()->mapTo(top, inStrip));
        QCoreApplication::processEvents();
    };
    const auto lightsUp = [&] {
        const QPoint away(2, w.strip()->height() - 2);
        pointAt(away);
        const QImage without = w.strip()->grab().toImage();
        pointAt(w.tabCentre("Docking"));
        const QImage with = w.strip()->grab().toImage();
        pointAt(away);
        return with != without;
    };
    QVERIFY2(lightsUp(), "the tab under the pointer stays unlit while HotTrack reads True");
    w.control<rt::CheckBox>("chkHotTrack").setValue(0);
    w.control<rt::CommandButton>("cmdRebuild").click();
    QVERIFY(!w.tabs().HotTrack());
    QVERIFY2(!lightsUp(), "the tab under the pointer lights up while HotTrack reads False");
}

void tst_EndToEnd::windowSizes_data() {
    QTest::addColumn<float>("left"); // where the strip stands before the resize
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("stripMoved");
    // Unequal margins, one fractional, so that a width taken from Top or a size rounded
    // to whole twips shows.
    // clang-format off
    QTest::newRow("stored")                            << 120.f  << 120.f  << 6525.f  << 4680.f  << true;
    QTest::newRow("unequal margins, fractional left")  << 97.25f << 180.f  << 6525.f  << 4680.f  << true;
    QTest::newRow("unequal margins, fractional top")   << 300.f  << 37.5f  << 6525.f  << 4680.f  << true;
    QTest::newRow("exactly twice the margin")          << 120.f  << 120.f  << 240.f   << 1500.f  << true;
    QTest::newRow("exactly twice an unequal margin")   << 97.5f  << 180.f  << 195.f   << 1500.f  << true;
    QTest::newRow("smaller than twice the margin")     << 120.f  << 120.f  << 225.f   << 1500.f  << false;
    QTest::newRow("lower than twice the margin only")  << 120.f  << 120.f  << 6525.f  << 225.f   << false;
    QTest::newRow("large")                             << 120.f  << 120.f  << 30000.f << 22500.f << true;
    // clang-format on
}

void tst_EndToEnd::windowSizes() {
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(bool, stripMoved);
    RealWindow w;
    w.show();
    // From a size that no row asks for, so that every row's resize is a change.
    w.window->form().resizeClient(6000, 4005);
    w.stripHost().move(left, top, 6135, 3315);
    const Place before = placeOf(w.stripHost());
    w.window->form().resizeClient(width, height);
    QCOMPARE(w.window->form().scaleWidth(), width);
    const Place strip = placeOf(w.stripHost());
    if (stripMoved)
        QCOMPARE(strip, (Place{left, top, width - 2 * left, height - 2 * top}));
    else
        QCOMPARE(strip, before);
    // A strip too small for its frame reports an empty client area, never a negative one.
    const Place client = clientOf(w);
    QVERIFY2(client.width >= 0 && client.height >= 0,
             qPrintable(QString("client area %1 x %2").arg(client.width).arg(client.height)));
    checkPanelsOverClient(w);
    // Hidden or not, both panels and the list follow; a second layout changes nothing.
    w.window->Form_Resize();
    QCOMPARE(placeOf(w.stripHost()), strip);
    checkPanelsOverClient(w);
}

void tst_EndToEnd::layoutRules_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("tabs"); // before the command
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("layout");
    QTest::addColumn<bool>("warning");
    // The rules on a real strip, each command from 0, 1 and 2 tabs. MultiLine is written
    // and not rebuilt: a written style reads back at once, also on a strip that would
    // drop it at Rebuild. Insert and Remove answer "1", the first tab, which an empty
    // strip has not.
    // clang-format off
    //                                                  command      tabs multi   layout  warning
    QTest::newRow("add to 0 tabs")                   << "add"       << 0 << false << true  << false;
    QTest::newRow("add to 1 tab")                    << "add"       << 1 << false << false << false;
    QTest::newRow("add to 2 tabs")                   << "add"       << 2 << false << false << false;
    QTest::newRow("add to 2 tabs, multi-line")       << "add"       << 2 << true  << true  << false;
    QTest::newRow("insert into 0 tabs")              << "insert"    << 0 << false << false << true;
    QTest::newRow("insert into 1 tab")               << "insert"    << 1 << false << false << false;
    QTest::newRow("insert into 2 tabs")              << "insert"    << 2 << false << false << false;
    QTest::newRow("insert into 1 tab, multi-line")   << "insert"    << 1 << true  << true  << false;
    QTest::newRow("insert into 2 tabs, multi-line")  << "insert"    << 2 << true  << true  << false;
    QTest::newRow("remove from 0 tabs")              << "remove"    << 0 << false << false << true;
    QTest::newRow("remove from 1 tab")               << "remove"    << 1 << false << true  << false;
    QTest::newRow("remove from 2 tabs")              << "remove"    << 2 << false << false << false;
    QTest::newRow("remove from 2 tabs, multi-line")  << "remove"    << 2 << true  << false << false;
    QTest::newRow("remove all from 0 tabs")          << "removeAll" << 0 << false << true  << false;
    QTest::newRow("remove all from 1 tab")           << "removeAll" << 1 << false << true  << false;
    QTest::newRow("remove all from 2 tabs")          << "removeAll" << 2 << false << true  << false;
    // clang-format on
}

void tst_EndToEnd::layoutRules() {
    QFETCH(QString, command);
    QFETCH(int, tabs);
    QFETCH(bool, multiLine);
    QFETCH(bool, layout);
    QFETCH(bool, warning);
    RealWindow w({0.125f, 0.5f});
    w.show();
    components::TabStrip strip = w.tabs();
    strip.ClearTabs();
    for (int i = 1; i <= tabs; ++i)
        strip.AddTab(QString("Tab %1").arg(i), 0, -1, QString("K%1").arg(i), i);
    strip.setMultiLine(multiLine);
    w.window->Form_Resize();
    // Panels out of place: a layout puts them back over the client area, and only a
    // layout does.
    const Place aside{15, 15, 30, 30};
    for (const char* panel : {"picTab", "picTestCtrl"})
        w.control<rt::Panel>(panel).move(aside.left, aside.top, aside.width, aside.height);
    w.dialogs->inputAnswers = {"1"};
    w.dialogs->messageAnswers = {rt::MsgBox::Yes};
    testing::runTabCommand(*w.window, command);
    const bool warned = !w.dialogs->shown.empty() && w.dialogs->shown.back().flags == 48;
    QCOMPARE(warned, warning);
    if (layout) {
        checkPanelsOverClient(w);
    } else {
        QCOMPARE(placeOf(w.control<rt::Panel>("picTab")), aside);
        QCOMPARE(placeOf(w.control<rt::Panel>("picTestCtrl")), aside);
    }
}

void tst_EndToEnd::addTabUntilAKeyRepeats() {
    // Draws that make Test51 twice.
    RealWindow w({0.5f, 0.5f, 0.5f, 0.5f});
    w.show();
    w.clickTab("General");
    auto& add = w.control<rt::CommandButton>("cmdAddTab");
    add.click();
    QCOMPARE(w.tabCount(), 7);
    QCOMPARE(w.tabKey(7), QString("Test51"));
    QVERIFY(w.dialogs->shown.empty());
    add.click();
    QCOMPARE(w.tabCount(), 7);
    QCOMPARE(w.dialogs->shown.size(), std::size_t(1));
    QVERIFY2(w.dialogs->shown[0].prompt.contains("Test51"), qPrintable(w.dialogs->shown[0].prompt));
    // Still usable.
    w.clickTab("Editor");
    QVERIFY(w.control<rt::Panel>("picTab").visible());
}

void tst_EndToEnd::insertAndRemoveByName() {
    RealWindow w({0.125f, 0.5f});
    w.show();
    w.dialogs->inputAnswers = {"2", "FORMAT", "1"};
    w.window->cmdInsertTab_Click();
    QCOMPARE(w.keys(), QStringList({"EDITOR", "Test14", "FORMAT", "GENERAL", "DOCKING",
                                    "ENVIRONMENT", "ADVANCED"}));
    w.window->cmdRemoveTab_Click();
    w.window->cmdRemoveTab_Click();
    QCOMPARE(w.keys(), QStringList({"Test14", "GENERAL", "DOCKING", "ENVIRONMENT", "ADVANCED"}));
    QVERIFY(w.dialogs->shown.size() == 3); // three questions, no warnings
    // A name that names no tab: the strip's message in a warning box.
    w.dialogs->inputAnswers = {"NOPE"};
    w.window->cmdRemoveTab_Click();
    QCOMPARE(w.dialogs->shown.back().flags, 48);
    QVERIFY(w.dialogs->shown.back().prompt.contains("NOPE"));
    QCOMPARE(w.tabCount(), 5);
}

void tst_EndToEnd::removeAll() {
    RealWindow w;
    w.show();
    w.dialogs->messageAnswers = {rt::MsgBox::No, rt::MsgBox::Yes};
    w.window->cmdRemoveAll_Click();
    QCOMPARE(w.tabCount(), 6);
    w.window->cmdRemoveAll_Click();
    QCOMPARE(w.tabCount(), 0);
    checkPanelsOverClient(w);
    // Insert and Remove on an empty strip ask with an empty default.
    w.dialogs->inputAnswers = {"", ""};
    w.window->cmdInsertTab_Click();
    w.window->cmdRemoveTab_Click();
    QCOMPARE(w.dialogs->shown.back().defaultText, QString());
    QCOMPARE(w.dialogs->shown.back().kind, QString("input"));
}

void tst_EndToEnd::rebuildStyles_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("buttons");
    for (int align = 0; align < 4; ++align)
        for (const bool multiLine : {false, true})
            QTest::addRow("align %d%s", align, multiLine ? ", multi-line" : "")
                << align << multiLine << (align % 2 == 1);
}

void tst_EndToEnd::rebuildStyles() {
    QFETCH(int, align);
    QFETCH(bool, multiLine);
    QFETCH(bool, buttons);
    RealWindow w;
    w.show();
    for (int i = 0; i < 12; ++i)
        w.tabs().AddTab(QString("Extra tab %1").arg(i), i % 6, -1, QString("X%1").arg(i), i);
    const Place before = clientOf(w);
    w.control<rt::DropDownList>("cboAlign").setListIndex(static_cast<std::int16_t>(align));
    w.control<rt::CheckBox>("chkMultiLine").setValue(multiLine ? 1 : 0);
    w.control<rt::CheckBox>("chkButtons").setValue(buttons ? 1 : 0);
    w.control<rt::CommandButton>("cmdRebuild").click();
    QVERIFY(w.dialogs->shown.empty());
    checkPanelsOverClient(w);
    // A strip may decline a style: then it reads back off, and the client area moves
    // only for what it took.
    components::TabStrip strip = w.tabs();
    if (align != 0 || strip.MultiLine())
        QVERIFY(!(clientOf(w) == before));
    // The frame shows what the strip reports.
    QCOMPARE(int(w.control<rt::DropDownList>("cboAlign").listIndex()), strip.Align());
    QCOMPARE(w.control<rt::CheckBox>("chkMultiLine").value() == 1, strip.MultiLine());
    QCOMPARE(w.control<rt::CheckBox>("chkButtons").value() == 1, strip.Buttons());
    QCOMPARE(w.control<rt::CheckBox>("chkFlatButtons").enabled(), strip.Buttons());
    if (testing::hostsOurStrip()) { // ours takes every style
        QCOMPARE(strip.Buttons(), buttons);
        QCOMPARE(strip.MultiLine(), multiLine);
    }
}

void tst_EndToEnd::realBoxesWithKeys() {
    RealWindow w({0.125f, 0.5f}, false);
    w.show();
    // Every box the window opens shows the application title, not one of its own.
    QStringList titles;
    // A real input box: type "2" and press Enter.
    answerNextBox("2", Qt::Key_Return, &titles);
    w.window->cmdInsertTab_Click();
    QCOMPARE(w.tabKey(2), QString("Test14"));
    // A real message box: Yes is the default, so Enter empties the strip.
    answerNextBox({}, Qt::Key_Return, &titles);
    w.window->cmdRemoveAll_Click();
    QCOMPARE(w.tabCount(), 0);
    // A real warning box, closed with Enter, after a name that names no tab.
    w.tabs().AddTab("A", 0, -1, "A", 0);
    QString warning;
    whenBoxOpens([&](QWidget* box) {
        titles << box->windowTitle();
        auto* edit = box->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, "<b>gone</b>");
        // The warning follows once the input box has closed.
        whenBoxOpens([&](QWidget* next) {
            titles << next->windowTitle();
            for (QLabel* label : next->findChildren<QLabel*>())
                if (label->text().contains("gone") && label->textFormat() == Qt::PlainText)
                    warning = label->text();
            QTest::keyClick(next, Qt::Key_Return);
        });
        QTest::keyClick(edit, Qt::Key_Return);
    });
    w.window->cmdRemoveTab_Click();
    QVERIFY2(warning.contains("<b>gone</b>"), qPrintable(warning));
    QCOMPARE(w.tabCount(), 1);
    QCOMPARE(titles, QStringList(4, "Zephrane TabStrip Control Tester"));
}

void tst_EndToEnd::removeAllClosedWithoutAnAnswerKeepsTabs_data() {
    QTest::addColumn<WayOut>("way");
    // A box that ended without a click used to answer with its first button, Yes, and
    // Remove All then cleared every tab.
    QTest::newRow("Escape") << WayOut::Escape;
    QTest::newRow("reject()") << WayOut::Reject;
    QTest::newRow("hide()") << WayOut::Hide;
    QTest::newRow("title-bar close") << WayOut::TitleBarClose;
}

void tst_EndToEnd::removeAllClosedWithoutAnAnswerKeepsTabs() {
    QFETCH(WayOut, way);
    RealWindow w({0.5f}, false);
    w.show();
    whenBoxOpens([way](QWidget* box) {
        auto* dialog = qobject_cast<QDialog*>(box);
        QVERIFY(dialog);
        testing::leave(dialog, way);
    });
    w.window->cmdRemoveAll_Click();
    QCOMPARE(w.tabCount(), 6);
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_end_to_end.moc"
