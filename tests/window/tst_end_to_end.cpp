// The tester with the real tab strip and image list, offscreen, driven as a user would.
#include "tests/support/box_exits.h"
#include "tests/window/place.h"
#include "tests/window/real_window.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <QWindow>

#include <functional>

using rt::Variant;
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
    void clickingTabsLogsAndSwitchesPanels();
    void keysThatAreNotQuiteEditorShowCommands_data();
    void keysThatAreNotQuiteEditorShowCommands();
    void focusAndRightClickLines();
    void windowSizes_data();
    void windowSizes();
    void addTabUntilAKeyRepeats();
    void insertAndRemoveByName();
    void removeAll();
    void rebuildStyles_data();
    void rebuildStyles();
    void realBoxesWithKeys();
    void removeAllClosedWithoutAnAnswerKeepsTabs_data();
    void removeAllClosedWithoutAnAnswerKeepsTabs();
};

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
    const QPoint at = w.tabCentre("General");
    QTest::mouseClick(w.strip(), Qt::RightButton, {}, at);
    QVERIFY(w.log().contains("TabRightClick"));
    QCOMPARE(w.log().filter("Tab_Click").size(), 0); // a right click selects nothing
}

void tst_EndToEnd::windowSizes_data() {
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("stripMoved");
    QTest::newRow("stored") << 6525.f << 4680.f << true;
    QTest::newRow("exactly twice the margin") << 240.f << 1500.f << true;
    QTest::newRow("smaller than twice the margin") << 225.f << 1500.f << false;
    QTest::newRow("lower than twice the margin only") << 6525.f << 225.f << false;
    QTest::newRow("large") << 30000.f << 22500.f << true;
}

void tst_EndToEnd::windowSizes() {
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(bool, stripMoved);
    RealWindow w;
    w.show();
    const Place before = placeOf(w.stripHost());
    w.window->form().resizeClient(width, height);
    QCOMPARE(w.window->form().scaleWidth(), width);
    const Place strip = placeOf(w.stripHost());
    if (stripMoved)
        QCOMPARE(strip, (Place{120, 120, width - 240, height - 240}));
    else
        QCOMPARE(strip, before);
    checkPanelsOverClient(w);
    // Hidden or not, both panels and the list follow; a second layout changes nothing.
    w.window->Form_Resize();
    QCOMPARE(placeOf(w.stripHost()), strip);
    checkPanelsOverClient(w);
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
    if (align != 0 || multiLine)
        QVERIFY(!(clientOf(w) == before));
    // The frame shows what the strip reports.
    components::TabStrip strip = w.tabs();
    QCOMPARE(int(w.control<rt::DropDownList>("cboAlign").listIndex()), strip.Align());
    QCOMPARE(w.control<rt::CheckBox>("chkMultiLine").value() == 1, strip.MultiLine());
    QCOMPARE(w.control<rt::CheckBox>("chkButtons").value() == 1, strip.Buttons());
    QCOMPARE(w.control<rt::CheckBox>("chkFlatButtons").enabled(), buttons);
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
