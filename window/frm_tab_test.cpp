/*
 * Drives a tester window in which a person changes a hosted tab strip and watches its events.
 * create builds the form from its description, looks up the controls and binds the handlers;
 * loading then fills the strip and copies its style into the boxes. Commands write to the strip
 * and call Form_Resize where the space for the panels may have changed, while strip events go to
 * the list and choose which panel is visible. The strip is the source of truth: after a rebuild
 * the boxes are set from what it reports, not from what was asked. Layout drops its errors, Insert
 * Tab and Remove Tab show theirs, and the other handlers let them pass to the caller.
 */
#include "window/frmTabTest.h"

#include "hosting/container_members.h"
#include "hosting/runtime_error.h"
#include "hosting/whole_number.h"
#include "window/frm_tab_test_description.h"

#include <cmath>

namespace {

// Errors are ignored statement by statement in the layout: a failing statement is
// abandoned where it fails and the next one runs.
template <typename Statement> void ignoringErrors(Statement&& statement) {
    try {
        statement();
    } catch (...) {
        // Whatever was thrown, not only a described error.
    }
}

// The trap of Insert Tab and Remove Tab: the first failing step ends the command with a
// warning that shows the error's description.
template <typename Steps> void warningOnError(rt::Dialogs& dialogs, Steps&& steps) {
    QString description;
    try {
        steps();
        return;
    } catch (...) {
        // Read inside the handler, while the exception is still the current one.
        description = hosting::currentErrorDescription();
    }
    // Shown outside the handler, so that the box's own loop runs with no exception
    // in flight.
    dialogs.messageBox(description, rt::MsgBox::Exclamation + rt::MsgBox::OkOnly);
}

// a - b in single precision, rounded once; an overflow or an invalid result is an error.
float singleDifference(float a, float b) {
    // The finite test catches both an infinity from overflow and a NaN from invalid operands. In
    // Form_Resize the throw abandons the strip's move, so no such size reaches it.
    const float difference = a - b;
    if (!std::isfinite(difference))
        throw hosting::RuntimeError(QStringLiteral("Overflow"));
    return difference;
}

std::int16_t checkValue(bool value) {
    return value ? 1 : 0;
}

// Only the value 1 counts as checked; any other value reads as unchecked.
bool isChecked(const rt::CheckBox& box) {
    return box.value() == 1;
}

// The same count is passed as minimum and maximum, so the event must bring exactly that many
// arguments. The check comes before args[0] is read.
std::int32_t lTabArgument(std::span<const hosting::Variant> args, std::size_t count) {
    hosting::requireArgumentCount(QStringLiteral("tab strip event"), args, count, count);
    return args[0].toInt32();
}

// Must stay equal to the key Form_Load gives the Editor tab, or tabTest_TabClick would never show
// picTab for it.
const QString editorKey = QStringLiteral("EDITOR");

const QString styleDeclined = QStringLiteral("The strip declined this style at Rebuild.");
const QString buttonsDeclined =
    QStringLiteral("The strip declined Buttons at Rebuild, and this style needs it.");

// A style box that was asked for and unchecked itself after Rebuild says why; the log
// is the strip's events only, so this is where the person testing learns of it.
void markDeclined(rt::CheckBox& box, bool asked, const QString& why) {
    // Also clears the reason left by an earlier Rebuild once the style is accepted or no longer
    // asked for.
    box.setToolTip(asked && !isChecked(box) ? why : QString());
}

} // namespace

std::unique_ptr<frmTabTest> frmTabTest::create(const rt::ComponentRegistry& registry,
                                               std::unique_ptr<rt::Dialogs> dialogs,
                                               std::unique_ptr<rt::RandomSource> random) {
    auto form = rt::Form::create(window::frmTabTestDescription(), registry, std::move(dialogs),
                                 std::move(random));
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<frmTabTest> window(new frmTabTest(std::move(form)));
    // The handlers capture this, so they are bound only when the window is complete and at its
    // final address on the heap.
    window->bindHandlers();
    return window;
}

// form_ is declared first in the class and so is set before the references that are looked up
// through it; the parameter is already moved from by then. The references point at controls
// reached through the form, so form_ must stay in place as long as the window lives.
frmTabTest::frmTabTest(std::unique_ptr<rt::Form> form)
    : form_(std::move(form)), picTab(form_->control<rt::Panel>(QStringLiteral("picTab"))),
      picTestCtrl(form_->control<rt::Panel>(QStringLiteral("picTestCtrl"))),
      lstInfo(form_->control<rt::ListBox>(QStringLiteral("lstInfo"))),
      cboAlign(form_->control<rt::DropDownList>(QStringLiteral("cboAlign"))),
      chkMultiLine(form_->control<rt::CheckBox>(QStringLiteral("chkMultiLine"))),
      chkButtons(form_->control<rt::CheckBox>(QStringLiteral("chkButtons"))),
      chkFlatSeparators(form_->control<rt::CheckBox>(QStringLiteral("chkFlatSeparators"))),
      chkFlatButtons(form_->control<rt::CheckBox>(QStringLiteral("chkFlatButtons"))),
      chkHotTrack(form_->control<rt::CheckBox>(QStringLiteral("chkHotTrack"))),
      tabTestHost(form_->control<rt::HostedComponent>(QStringLiteral("tabTest"))),
      tabTest(tabTestHost.object()),
      ilsIcons(form_->control<rt::HostedComponent>(QStringLiteral("ilsIcons")).object()) {}

void frmTabTest::bindHandlers() {
    form_->onLoad([this] { Form_Load(); });
    form_->onResize([this] { Form_Resize(); });
    picTab.onResize([this] { picTab_Resize(); });
    chkButtons.onClick([this] { chkButtons_Click(); });
    // Command buttons are needed only for this binding, so they are looked up by name here and not
    // kept as members.
    const auto button = [this](const char* name) -> rt::CommandButton& {
        return form_->control<rt::CommandButton>(QString::fromLatin1(name));
    };
    button("cmdAddTab").onClick([this] { cmdAddTab_Click(); });
    button("cmdInsertTab").onClick([this] { cmdInsertTab_Click(); });
    button("cmdRemoveTab").onClick([this] { cmdRemoveTab_Click(); });
    button("cmdRemoveAll").onClick([this] { cmdRemoveAll_Click(); });
    button("cmdRebuild").onClick([this] { cmdRebuild_Click(); });

    namespace TabStripEvent = components::TabStripEvent;
    tabTestHost.onEvent(hosting::ContainerEvent::GotFocus,
                        [this](std::span<const hosting::Variant>) { tabTest_GotFocus(); });
    tabTestHost.onEvent(hosting::ContainerEvent::LostFocus,
                        [this](std::span<const hosting::Variant>) { tabTest_LostFocus(); });
    tabTestHost.onEvent(TabStripEvent::BeforeClick, [this](std::span<const hosting::Variant> args) {
        tabTest_BeforeClick(lTabArgument(args, 2), args[1]);
    });
    tabTestHost.onEvent(TabStripEvent::TabClick, [this](std::span<const hosting::Variant> args) {
        tabTest_TabClick(lTabArgument(args, 1));
    });
    tabTestHost.onEvent(TabStripEvent::TabRightClick,
                        [this](std::span<const hosting::Variant>) { tabTest_TabRightClick(); });
}

// ---- Start-up and style display ----

void frmTabTest::Form_Load() {
    // The order is binding: the row number is written to the strip as Align and read back from it
    // as the row, so Top is 0 and Right is 3.
    for (const char* entry : {"Top", "Left", "Bottom", "Right"})
        cboAlign.addItem(QString::fromLatin1(entry));
    cboAlign.setListIndex(0);
    picTab.setBorderStyle(0);
    picTestCtrl.setBorderStyle(0);
    // Set before the tabs are added, as they refer to its pictures by index.
    tabTest.setImageList(ilsIcons.object());
    struct InitialTab {
        const char* caption;
        std::int32_t image;
        const char* key;
        std::int32_t itemData;
    };
    static constexpr InitialTab initialTabs[] = {
        {"Editor", 0, "EDITOR", 1000},           {"Editor Format", 1, "FORMAT", 2000},
        {"General", 2, "GENERAL", 3000},         {"Docking", 3, "DOCKING", 4000},
        {"Environment", 4, "ENVIRONMENT", 5000}, {"Advanced", 5, "ADVANCED", 6000},
    };
    // The -1 stands where cmdInsertTab_Click passes the tab to insert before.
    for (const InitialTab& tab : initialTabs)
        tabTest.AddTab(QString::fromLatin1(tab.caption), tab.image, -1,
                       QString::fromLatin1(tab.key), tab.itemData);
    // Comes last, so the boxes start from the strip's real style and the list row chosen above
    // gives way to its Align.
    ShowTabStripStyle();
}

void frmTabTest::ShowTabStripStyle() {
    chkMultiLine.setValue(checkValue(tabTest.MultiLine()));
    // Setting the Buttons box runs its click handler at once, before the flat boxes.
    chkButtons.setValue(checkValue(tabTest.Buttons()));
    {
        // A flat style shows as checked only together with Buttons. Both properties are read
        // before they are combined, so && cannot skip one of the reads.
        const bool buttons = tabTest.Buttons();
        const bool flatSeparators = tabTest.FlatSeparators();
        chkFlatSeparators.setValue(checkValue(buttons && flatSeparators));
    }
    {
        const bool flatButtons = tabTest.FlatButtons();
        const bool buttons = tabTest.Buttons();
        chkFlatButtons.setValue(checkValue(flatButtons && buttons));
    }
    chkHotTrack.setValue(checkValue(tabTest.HotTrack()));
    cboAlign.setListIndex(hosting::toWholeInt16(tabTest.Align()));
}

// Runs for a user's click and also when ShowTabStripStyle sets the box. Disabling a flat box
// leaves its check mark, which is why cmdRebuild_Click joins the flat boxes with Buttons.
void frmTabTest::chkButtons_Click() {
    const bool enabled = chkButtons.value() == 1;
    chkFlatSeparators.setEnabled(enabled);
    chkFlatButtons.setEnabled(enabled);
}

// ---- Layout ----

void frmTabTest::Form_Resize() {
    // The strip is moved before the panels, because they take their place from the client
    // rectangle it reports afterwards.
    ignoringErrors([this] {
        const float left = tabTest.Left();
        const float top = tabTest.Top();
        const float scaleWidth = form_->scaleWidth();
        const float scaleHeight = form_->scaleHeight();
        // The left offset is kept as a margin on both sides: a form 500 wide with the strip at 8
        // gives it a width of 484. The height follows from the top offset in the same way.
        const float width = singleDifference(scaleWidth, left * 2);
        const float height = singleDifference(scaleHeight, top * 2);
        tabTest.Move(left, top, width, height);
    });
    // Each panel reads the client rectangle afresh, in this order.
    for (rt::Panel* panel : {&picTab, &picTestCtrl}) {
        // Each panel has its own guard, so a failure on picTab still lets picTestCtrl be placed.
        // All four values are read before the move, so a failed read leaves the panel where it was
        // rather than half updated.
        ignoringErrors([this, panel] {
            const std::int32_t left = tabTest.ClientLeft();
            const std::int32_t top = tabTest.ClientTop();
            const std::int32_t width = tabTest.ClientWidth();
            const std::int32_t height = tabTest.ClientHeight();
            panel->move(static_cast<float>(left), static_cast<float>(top),
                        static_cast<float>(width), static_cast<float>(height));
        });
    }
}

void frmTabTest::picTab_Resize() {
    // The list fills the panel from its own origin, so it follows whenever Form_Resize gives
    // picTab a new size.
    ignoringErrors([this] { lstInfo.move(0, 0, picTab.scaleWidth(), picTab.scaleHeight()); });
}

// ---- Event log and panel switching ----

QString frmTabTest::DescribeTab(std::int32_t lTab) {
    // Takes four separate reads from the strip, and a failure in any of them passes to the caller.
    // The text starts with a blank and both callers add one of their own, so a log line has two
    // blanks after the tab number.
    const QString text = tabTest.TabText(lTab);
    const std::int32_t image = tabTest.TabIcon(lTab);
    const std::int32_t itemData = tabTest.TabItemData(lTab);
    const QString key = tabTest.TabKeyByRef(lTab);
    return QStringLiteral(" (Text: '") + text + QStringLiteral("', Image: ") +
           hosting::wholeNumberText(image) + QStringLiteral(", Key: ") + key +
           QStringLiteral(", ItemData: ") + hosting::wholeNumberText(itemData) + QLatin1Char(')');
}

void frmTabTest::tabTest_GotFocus() {
    lstInfo.addItem(QStringLiteral("GotFocus"));
}

void frmTabTest::tabTest_LostFocus() {
    lstInfo.addItem(QStringLiteral("LostFocus"));
}

void frmTabTest::tabTest_TabRightClick() {
    lstInfo.addItem(QStringLiteral("TabRightClick"));
}

// The cancel argument is left untouched, so this handler only logs and never holds a click back.
void frmTabTest::tabTest_BeforeClick(std::int32_t lTab, const hosting::Variant& /*bCancel*/) {
    const QString description = DescribeTab(lTab);
    lstInfo.addItem(QStringLiteral("Tab_BeforeClick:") + hosting::wholeNumberText(lTab) +
                    QLatin1Char(' ') + description);
}

void frmTabTest::tabTest_TabClick(std::int32_t lTab) {
    // Described first, so if the strip fails on this tab, no line is logged and the panels stay as
    // they are.
    const QString description = DescribeTab(lTab);
    lstInfo.addItem(QStringLiteral("Tab_Click:") + hosting::wholeNumberText(lTab) +
                    QLatin1Char(' ') + description);
    // Exact comparison: case, blanks and locale all count.
    picTab.setVisible(tabTest.TabKeyByRef(lTab) == editorKey);
    // Takes the opposite of what picTab reports after the write, so the two panels swap rather
    // than both showing.
    picTestCtrl.setVisible(!picTab.visible());
}

// ---- Tab commands ----

QString frmTabTest::generatedName() {
    // With r = 0.5 the number is 51. For r between 0 and 1 it stays within 1 to 101, so names can
    // repeat, and callers use the name as caption and key alike.
    const double r = form_->random().next();
    return QStringLiteral("Test") + hosting::wholeNumberText(hosting::toWholeInt32(r * 100 + 1));
}

void frmTabTest::cmdAddTab_Click() {
    // The name takes the first random number and the image the second; a scripted random source
    // has to supply them in that order.
    const QString name = generatedName();
    const std::int16_t imageCount = ilsIcons.ImageCount();
    const double r = form_->random().next();
    // The product is exact in double precision, so the rounding happens once, in W.
    const std::int32_t image = hosting::toWholeInt32(r * imageCount - 1);
    tabTest.AddTabByRef(name, image, -1, name);
    // Layout is redone only for the first tab or a multi-line strip, where the new tab can change
    // the room left for the panels.
    const std::int32_t tabCount = tabTest.TabCount();
    const bool multiLine = tabTest.MultiLine();
    if (tabCount == 1 || multiLine)
        Form_Resize();
}

// The default answer of Insert Tab and Remove Tab: the selected tab's key.
QString frmTabTest::selectedTabKey() {
    // Called inside warningOnError by both commands, so if either read fails, the warning appears
    // in place of the input box.
    const std::int32_t selected = tabTest.SelectedTab();
    return tabTest.TabKey(selected);
}

void frmTabTest::cmdInsertTab_Click() {
    warningOnError(form_->dialogs(), [this] {
        const QString answer = form_->dialogs().inputBox(
            QStringLiteral("Insert Before Which Tab? (Enter 1 based index or key)"),
            selectedTabKey());
        // An empty answer ends the command silently, before any random number is drawn.
        if (answer.isEmpty())
            return;
        const QString name = generatedName();
        const std::int16_t imageCount = ilsIcons.ImageCount();
        const double r = form_->random().next();
        const std::int32_t image = hosting::toWholeInt32(r * imageCount);
        // The answer goes to the strip as typed; whether it is an index or a key is not decided
        // here. If the strip refuses it, the error ends the steps and is shown as a warning.
        tabTest.AddTabByRef(name, image, answer, name);
        if (tabTest.MultiLine())
            Form_Resize();
    });
}

void frmTabTest::cmdRemoveTab_Click() {
    warningOnError(form_->dialogs(), [this] {
        const QString answer =
            form_->dialogs().inputBox(QStringLiteral("Which Tab?"), selectedTabKey());
        if (answer.isEmpty())
            return;
        tabTest.RemoveTab(answer);
        // Removing a tab leads to a new layout only when it was the last one.
        if (tabTest.TabCount() == 0)
            Form_Resize();
    });
}

void frmTabTest::cmdRemoveAll_Click() {
    const int answer =
        form_->dialogs().messageBox(QStringLiteral("Are you sure you want to remove all tabs?"),
                                    rt::MsgBox::Question + rt::MsgBox::YesNo);
    // Anything but Yes leaves the tabs alone.
    if (answer != rt::MsgBox::Yes)
        return;
    tabTest.ClearTabs();
    // The count is read back instead of being taken as zero, so the layout follows what the strip
    // really did.
    if (tabTest.TabCount() == 0)
        Form_Resize();
}

// ---- Style rebuild ----

void frmTabTest::cmdRebuild_Click() {
    // The boxes as pressed, to tell a style the strip declined from one not asked for.
    const bool askedButtons = isChecked(chkButtons);
    // A disabled flat box can still be checked, so without Buttons it does not count as asked for
    // and gets no reason later.
    const bool askedFlatButtons = askedButtons && isChecked(chkFlatButtons);
    const bool askedFlatSeparators = askedButtons && isChecked(chkFlatSeparators);
    const bool askedMultiLine = isChecked(chkMultiLine);
    const bool askedHotTrack = isChecked(chkHotTrack);

    // Buttons is written first because the flat styles are passed on only when the strip then
    // reports it as set.
    tabTest.setButtons(isChecked(chkButtons));
    // The guard is what the strip reports after the write, not the box.
    if (tabTest.Buttons()) {
        tabTest.setFlatButtons(isChecked(chkFlatButtons));
        tabTest.setFlatSeparators(isChecked(chkFlatSeparators));
    }
    tabTest.setMultiLine(isChecked(chkMultiLine));
    tabTest.setHotTrack(isChecked(chkHotTrack));
    tabTest.setAlign(cboAlign.listIndex());
    // Follows all the style writes, so that one rebuild covers them together.
    tabTest.Rebuild();
    // The rebuilt strip may report another client rectangle, so the panels are placed again.
    Form_Resize();
    // Overwrites the boxes with the strip's own report. From here on isChecked tells what was
    // accepted, and only the copies taken at the top still tell what was asked.
    ShowTabStripStyle();

    // If Buttons and Flat Buttons were asked for and the strip reports no Buttons, both boxes are
    // now clear: Buttons gets the plain reason, and Flat Buttons the one that names Buttons as the
    // cause. Both choices are lasting constants, so the reference stays valid.
    const QString& flatWhy =
        askedButtons && !isChecked(chkButtons) ? buttonsDeclined : styleDeclined;
    markDeclined(chkMultiLine, askedMultiLine, styleDeclined);
    markDeclined(chkButtons, askedButtons, styleDeclined);
    markDeclined(chkFlatSeparators, askedFlatSeparators, flatWhy);
    markDeclined(chkFlatButtons, askedFlatButtons, flatWhy);
    markDeclined(chkHotTrack, askedHotTrack, styleDeclined);
}
