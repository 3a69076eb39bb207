#include "tests/reliability/monkey_session.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "hosting/whole_number.h"
#include "tests/reliability/hostile_corpus.h"
#include "tests/reliability/journal_sink.h"
#include "tests/reliability/monkey_dialogs.h"
#include "tests/reliability/monkey_random.h"
#include "window/frmTabTest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

namespace reliability {

namespace {

const char* const commandButtons[] = {"cmdAddTab", "cmdInsertTab", "cmdRemoveTab", "cmdRemoveAll",
                                      "cmdRebuild"};
const char* const boxNames[] = {"chkMultiLine", "chkButtons", "chkFlatSeparators", "chkFlatButtons",
                                "chkHotTrack"};
const QString insertPrompt =
    QStringLiteral("Insert Before Which Tab? (Enter 1 based index or key)");
const QString removePrompt = QStringLiteral("Which Tab?");
const QString removeAllPrompt = QStringLiteral("Are you sure you want to remove all tabs?");
constexpr int exclamationOk = rt::MsgBox::Exclamation | rt::MsgBox::OkOnly;
constexpr int questionYesNo = rt::MsgBox::Question | rt::MsgBox::YesNo;

const QRegularExpression& logFormats() {
    static const QRegularExpression formats(
        QStringLiteral("^(GotFocus|LostFocus|TabRightClick|Tab_(BeforeClick|Click):-?\\d+  "
                       "\\(Text: '.*', Image: -?\\d+, Key: .*, ItemData: -?\\d+\\))$"),
        QRegularExpression::DotMatchesEverythingOption);
    return formats;
}

QString generatedName(double draw) {
    return QStringLiteral("Test") + rt::wholeNumberText(rt::toWholeInt32(draw * 100 + 1));
}

} // namespace

namespace {

// Thrown by a check to end the step with its failure.
struct Failed {
    MonkeyFailure failure;
};

[[noreturn]] void fail(const QString& invariant, const QString& detail) {
    throw Failed{{invariant, detail}};
}

} // namespace

MonkeySession::MonkeySession() {
    // The registered modules, the strip's events written to the journal on their way.
    registry_ = rt::ComponentRegistry::platform();
    const rt::ComponentRegistry modules = registry_;
    registry_.registerClass(
        QString::fromLatin1(components::TabStripProgId),
        [this, modules](const rt::StoredSettings& settings, const rt::ComponentSite& site) {
            sink_ = std::make_unique<JournalSink>(site.events, journal_);
            return modules.create(QString::fromLatin1(components::TabStripProgId), settings,
                                  {site.parent, sink_.get()});
        });
    auto dialogs = std::make_unique<MonkeyDialogs>(journal_);
    auto random = std::make_unique<MonkeyRandom>(journal_);
    dialogs_ = dialogs.get();
    random_ = random.get();
    window_ = frmTabTest::create(registry_, std::move(dialogs), std::move(random));
    QWidget* top = window_->form().window();
    for (int i = 0; i < 5; ++i) {
        auto* button = qobject_cast<QAbstractButton*>(
            window_->form().control(QString::fromLatin1(commandButtons[i])).widget());
        // Connected after the runtime: this runs once the command's handler is done.
        QObject::connect(button, &QAbstractButton::clicked, top,
                         [this, i] { journal_.emplace_back(JournalEntry::CommandRan, i); });
    }
    focusWatch_ =
        QObject::connect(qApp, &QApplication::focusChanged, top, [this](QWidget*, QWidget* now) {
            QWidget* strip = stripWidget();
            if (!strip || !now || now->window() != strip->window())
                return;
            const bool inside = now == strip || strip->isAncestorOf(now);
            if (inside == focusInside_)
                return;
            focusInside_ = inside;
            journal_.emplace_back(inside ? JournalEntry::FocusIn : JournalEntry::FocusOut);
        });
    window_->show();
    QApplication::setActiveWindow(top);
    top->activateWindow();
    settle();
}

MonkeySession::~MonkeySession() {
    // The window's controls go one by one; the watch must not look them up meanwhile.
    QObject::disconnect(focusWatch_);
}

QWidget* MonkeySession::stripWidget() const {
    return window_->form().control(QStringLiteral("tabTest")).widget();
}

// The page tabs of the strip's page tab list, which may be the strip's own interface or
// one inside it, as with a strip built on a QTabBar of its own. Such a list holds its
// scroll buttons beside the tabs, and keeps the interfaces of removed tabs, invalid.
std::vector<QAccessibleInterface*> MonkeySession::pageTabs() const {
    std::vector<QAccessibleInterface*> tabs;
    if (QAccessibleInterface* list = tabList())
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* child = list->child(i);
                child && child->isValid() && child->role() == QAccessible::PageTab)
                tabs.push_back(child);
    return tabs;
}

QAccessibleInterface* MonkeySession::tabList() const {
    std::vector<QAccessibleInterface*> next{QAccessible::queryAccessibleInterface(stripWidget())};
    for (std::size_t i = 0; i < next.size(); ++i) {
        QAccessibleInterface* here = next[i];
        if (!here)
            continue;
        if (here->role() == QAccessible::PageTabList)
            return here;
        for (int child = 0; child < here->childCount(); ++child)
            next.push_back(here->child(child));
    }
    return nullptr;
}

void MonkeySession::settle() {
    QCoreApplication::processEvents();
    // An access key presses a button with a short animation; wait for its click.
    for (int tries = 0; tries < 100; ++tries) {
        const auto buttons = window_->form().window()->findChildren<QAbstractButton*>();
        if (std::none_of(buttons.begin(), buttons.end(),
                         [](QAbstractButton* b) { return b->isDown(); }))
            break;
        QTest::qWait(10);
    }
    QCoreApplication::processEvents();
}

std::optional<MonkeyFailure> MonkeySession::checkStartUp() {
    try {
        Before before = snapshot();
        MonkeyAction none;
        // The start-up focus lines, if any, come from the journal like any other.
        check(none, before);
        checkLayout(before);
    } catch (const Failed& failed) {
        return failed.failure;
    }
    return std::nullopt;
}

std::optional<MonkeyFailure> MonkeySession::step(const MonkeyAction& action) {
    ++steps_;
    const Before before = snapshot();
    journal_.clear();
    dialogs_->setAnswers(action.inputAnswer, action.messageAnswer);
    random_->setDraws(action.draws);
    try {
        perform(action);
        settle();
        check(action, before);
    } catch (const Failed& failed) {
        return failed.failure;
    } catch (const std::exception& error) {
        return MonkeyFailure{QStringLiteral("escaped exception"), QString::fromUtf8(error.what())};
    }
    return std::nullopt;
}

MonkeySession::Before MonkeySession::snapshot() const {
    const rt::Form& form = window_->form();
    Before before{};
    const rt::Control& strip = form.control(QStringLiteral("tabTest"));
    const float stripPlace[4] = {strip.left(), strip.top(), strip.width(), strip.height()};
    std::copy(std::begin(stripPlace), std::end(stripPlace), before.strip);
    const char* panels[] = {"picTab", "picTestCtrl"};
    for (int p = 0; p < 2; ++p) {
        const rt::Control& panel = form.control(QString::fromLatin1(panels[p]));
        const float place[4] = {panel.left(), panel.top(), panel.width(), panel.height()};
        std::copy(std::begin(place), std::end(place), before.panels[p]);
    }
    for (int b = 0; b < 5; ++b)
        before.boxes[b] = form.control<rt::CheckBox>(QString::fromLatin1(boxNames[b])).value();
    before.align = form.control<rt::DropDownList>(QStringLiteral("cboAlign")).listIndex();
    before.scale[0] = form.scaleWidth();
    before.scale[1] = form.scaleHeight();
    return before;
}

void MonkeySession::perform(const MonkeyAction& action) {
    rt::Form& form = window_->form();
    QWidget* top = form.window();
    clickedTabAtPoint_.reset();
    // Only what a user could reach: the widget must show and lie under the pointer.
    const auto reachable = [top](QWidget* widget, QPoint local) {
        if (!widget->isVisible())
            return false;
        QWidget* under = top->childAt(widget->mapTo(top, local));
        return under == widget || (under && widget->isAncestorOf(under));
    };
    switch (action.kind) {
    case ActionKind::ClickTab:
        clickTab(action);
        break;
    case ActionKind::Command: {
        auto& button =
            form.control<rt::CommandButton>(QString::fromLatin1(commandButtons[action.a]));
        QWidget* widget = button.widget();
        const QPoint centre = widget->rect().center();
        if (action.viaMouse && reachable(widget, centre))
            QTest::mouseClick(widget, Qt::LeftButton, {}, centre);
        else
            button.click();
        break;
    }
    case ActionKind::ToggleBox: {
        QWidget* box = form.control(QString::fromLatin1(boxNames[action.a])).widget();
        const QPoint onIndicator(6, box->height() / 2);
        if (reachable(box, onIndicator))
            QTest::mouseClick(box, Qt::LeftButton, {}, onIndicator);
        break;
    }
    case ActionKind::ChangeAlign: {
        auto* list = qobject_cast<QComboBox*>(form.control(QStringLiteral("cboAlign")).widget());
        if (list && reachable(list, list->rect().center())) {
            list->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(list, action.a > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        break;
    }
    case ActionKind::Key: {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top;
        const Qt::KeyboardModifiers modifiers = action.a < 0 ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(std::abs(action.a)), modifiers);
        break;
    }
    case ActionKind::AccessKey: {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top;
        QTest::keyClick(target, char(action.a), Qt::AltModifier);
        break;
    }
    case ActionKind::Resize:
        form.resizeClient(float(action.a), float(action.b));
        break;
    }
}

void MonkeySession::clickTab(const MonkeyAction& action) {
    QWidget* strip = stripWidget();
    const std::vector<QAccessibleInterface*> tabs = pageTabs();
    if (tabs.empty())
        return;
    QAccessibleInterface* tab = tabs[std::size_t(action.a) % tabs.size()];
    const QRect rect(strip->mapFromGlobal(tab->rect().topLeft()), tab->rect().size());
    QPoint point = rect.center();
    switch (static_cast<Spot>(action.b)) {
    case Spot::Centre:
        break;
    case Spot::LeftEdge:
        point.setX(rect.left());
        break;
    case Spot::RightEdge:
        point.setX(rect.right());
        break;
    case Spot::TopEdge:
        point.setY(rect.top());
        break;
    case Spot::BottomEdge:
        point.setY(rect.bottom());
        break;
    }
    QWidget* top = strip->window();
    if (!strip->rect().contains(point))
        return;
    // The widget under the point, which is the strip or one of its own; a scroll button
    // of its own over a tab scrolled out of view is no tab.
    QWidget* target = top->childAt(strip->mapTo(top, point));
    if (!target || (target != strip && !strip->isAncestorOf(target)) ||
        target->inherits("QAbstractButton"))
        return;
    int under = 0;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const QRect other = tabs[i]->rect();
        if (QRect(strip->mapFromGlobal(other.topLeft()), other.size()).contains(point)) {
            ++under;
            clickedTabAtPoint_ = int(i);
        }
    }
    if (under != 1)
        clickedTabAtPoint_.reset();
    QTest::mouseClick(target, action.rightButton ? Qt::RightButton : Qt::LeftButton, {},
                      target->mapFrom(strip, point));
}

void MonkeySession::check(const MonkeyAction& action, const Before& before) {
    QWidget* top = window_->form().window();
    if (!top->isVisible())
        fail(QStringLiteral("alive"), QStringLiteral("the window is no longer shown"));
    components::TabStrip strip(
        window_->form().control<rt::HostedComponent>(QStringLiteral("tabTest")).object());
    const bool eventsAllowed = action.kind == ActionKind::ClickTab ||
                               action.kind == ActionKind::Key ||
                               action.kind == ActionKind::AccessKey;
    QStringList expectedLines;
    Journal pending;
    // 0 names no tab; a plain sentinel, since GCC 12 at -O2 misreads an optional here.
    std::int32_t beforeClick = 0;
    std::optional<std::int32_t> lastTabClick;
    bool layoutRan =
        action.kind == ActionKind::Resize && (before.scale[0] != window_->form().scaleWidth() ||
                                              before.scale[1] != window_->form().scaleHeight());
    for (const JournalEntry& entry : journal_) {
        switch (entry.kind) {
        case JournalEntry::FocusIn:
            expectedLines << QStringLiteral("GotFocus");
            break;
        case JournalEntry::FocusOut:
            expectedLines << QStringLiteral("LostFocus");
            break;
        case JournalEntry::StripEvent:
            if (!eventsAllowed)
                fail(QStringLiteral("event from a call"),
                     QStringLiteral("event %1 (tab %2) raised by a step that is no click or key")
                         .arg(entry.number)
                         .arg(entry.tab));
            if (entry.number == components::TabStripEvent::TabRightClick) {
                expectedLines << QStringLiteral("TabRightClick");
                break;
            }
            if (entry.tab < 1 || entry.tab > mirror_.count())
                fail(QStringLiteral("event tab out of range"),
                     QStringLiteral("event %1 for tab %2 of %3")
                         .arg(entry.number)
                         .arg(entry.tab)
                         .arg(mirror_.count()));
            if (entry.number == components::TabStripEvent::BeforeClick) {
                beforeClick = entry.tab;
                expectedLines << mirror_.logLine(QStringLiteral("Tab_BeforeClick:"), entry.tab);
            } else if (entry.number == components::TabStripEvent::TabClick) {
                if (beforeClick != entry.tab)
                    fail(QStringLiteral("TabClick without BeforeClick"),
                         QStringLiteral("TabClick(%1) not preceded by BeforeClick(%1)")
                             .arg(entry.tab));
                beforeClick = 0;
                lastTabClick = entry.tab;
                mirror_.select(entry.tab - 1);
                expectedLines << mirror_.logLine(QStringLiteral("Tab_Click:"), entry.tab);
            } else {
                fail(QStringLiteral("unknown event"), QString::number(entry.number));
            }
            break;
        case JournalEntry::CommandRan:
            if (interpretCommand(entry.number, pending, action, before))
                layoutRan = true;
            pending.clear();
            break;
        default:
            pending.push_back(entry);
            break;
        }
    }
    for (const JournalEntry& left : pending) {
        if (left.kind == JournalEntry::MessageBox)
            fail(QStringLiteral("unexpected message box"),
                 QStringLiteral("flags %1: %2").arg(left.number).arg(left.text.left(200)));
        fail(QStringLiteral("unexpected box or draw"),
             QStringLiteral("a draw or an input box outside any command"));
    }
    if (lastTabClick && clickedTabAtPoint_ && action.kind == ActionKind::ClickTab &&
        *lastTabClick != *clickedTabAtPoint_ + 1)
        fail(QStringLiteral("click hit another tab"),
             QStringLiteral("clicked inside tab %1's accessible rectangle, TabClick(%2) raised")
                 .arg(*clickedTabAtPoint_ + 1)
                 .arg(*lastTabClick));
    checkLog(expectedLines);
    checkStrip();
    // Exactly one panel shows, and after a click the one the clicked key asks for.
    const auto& picTab = window_->form().control(QStringLiteral("picTab"));
    const auto& picTestCtrl = window_->form().control(QStringLiteral("picTestCtrl"));
    if (picTab.visible() == picTestCtrl.visible())
        fail(QStringLiteral("one panel visible"), QStringLiteral("picTab %1, picTestCtrl %2")
                                                      .arg(picTab.visible())
                                                      .arg(picTestCtrl.visible()));
    if (lastTabClick) {
        const bool editor = mirror_.at(*lastTabClick - 1).key == QStringLiteral("EDITOR");
        if (picTab.visible() != editor)
            fail(QStringLiteral("panel for the clicked key"),
                 QStringLiteral("tab %1 key %2: picTab visible %3")
                     .arg(*lastTabClick)
                     .arg(mirror_.at(*lastTabClick - 1).key)
                     .arg(picTab.visible()));
    }
    checkBoxes();
    if (layoutRan)
        checkLayout(before);
}

bool MonkeySession::interpretCommand(int command, const Journal& pending,
                                     const MonkeyAction& action, const Before& before) {
    std::vector<double> draws;
    std::vector<const JournalEntry*> messages;
    const JournalEntry* input = nullptr;
    for (const JournalEntry& entry : pending) {
        if (entry.kind == JournalEntry::Draw)
            draws.push_back(entry.value);
        else if (entry.kind == JournalEntry::MessageBox)
            messages.push_back(&entry);
        else if (entry.kind == JournalEntry::InputBox)
            input = &entry;
    }
    const QString name = QLatin1String(commandButtons[command]);
    const auto expectBoxes = [&](std::size_t count, const QString& why) {
        if (messages.size() != count)
            fail(QStringLiteral("message boxes of %1").arg(name),
                 QStringLiteral("%1 box(es) shown, %2 expected: %3%4")
                     .arg(messages.size())
                     .arg(count)
                     .arg(why, messages.empty() ? QString()
                                                : QStringLiteral(" (first: %1)")
                                                      .arg(messages.front()->text.left(200))));
        for (const JournalEntry* box : messages)
            if (box->text.trimmed().isEmpty())
                fail(QStringLiteral("error without text"), name);
    };
    const auto expectDraws = [&](std::size_t count) {
        if (draws.size() != count)
            fail(QStringLiteral("draws of %1").arg(name),
                 QStringLiteral("%1 draws, %2 expected").arg(draws.size()).arg(count));
    };
    const auto expectInput = [&](const QString& prompt) -> QString {
        if (!input || input->text != prompt)
            fail(QStringLiteral("input box of %1").arg(name),
                 QStringLiteral("no box \"%1\"").arg(prompt));
        const QString offered =
            mirror_.selected() ? mirror_.at(*mirror_.selected()).key : QString();
        if (input->extra != offered)
            fail(QStringLiteral("offered answer"),
                 QStringLiteral("offered \"%1\", the selected tab's key is \"%2\"")
                     .arg(input->extra, offered));
        return action.inputAnswer ? *action.inputAnswer : input->extra;
    };
    constexpr int images = 6;
    switch (static_cast<Command>(command)) {
    case Command::AddTab: {
        expectDraws(2);
        const QString key = generatedName(draws[0]);
        if (mirror_.hasKey(key)) {
            expectBoxes(1, QStringLiteral("the key %1 is in use").arg(key));
            if (!messages.front()->text.contains(key))
                fail(QStringLiteral("error names the key"), messages.front()->text.left(200));
            return false;
        }
        expectBoxes(0, QStringLiteral("adding %1").arg(key));
        mirror_.insert({key, rt::toWholeInt32(draws[1] * images - 1), key, 0}, std::nullopt);
        return mirror_.count() == 1 || style_.multiLine;
    }
    case Command::InsertTab: {
        const QString answer = expectInput(insertPrompt);
        if (answer.isEmpty()) {
            expectDraws(0);
            expectBoxes(0, QStringLiteral("cancelled"));
            return false;
        }
        expectDraws(2);
        const QString key = generatedName(draws[0]);
        const std::optional<int> before = mirror_.resolve(answer);
        if (!before || mirror_.hasKey(key)) {
            expectBoxes(1, QStringLiteral("inserting %1 before %2").arg(key, shownAnswer(answer)));
            if (messages.front()->number != exclamationOk)
                fail(QStringLiteral("flags of the warning"),
                     QString::number(messages.front()->number));
            return false;
        }
        expectBoxes(0, QStringLiteral("inserting %1 before %2").arg(key, shownAnswer(answer)));
        mirror_.insert({key, rt::toWholeInt32(draws[1] * images), key, 0}, before);
        return style_.multiLine;
    }
    case Command::RemoveTab: {
        const QString answer = expectInput(removePrompt);
        expectDraws(0);
        if (answer.isEmpty()) {
            expectBoxes(0, QStringLiteral("cancelled"));
            return false;
        }
        const std::optional<int> which = mirror_.resolve(answer);
        if (!which) {
            expectBoxes(1, QStringLiteral("removing %1").arg(shownAnswer(answer)));
            if (messages.front()->number != exclamationOk)
                fail(QStringLiteral("flags of the warning"),
                     QString::number(messages.front()->number));
            return false;
        }
        expectBoxes(0, QStringLiteral("removing %1").arg(shownAnswer(answer)));
        mirror_.remove(*which);
        return mirror_.count() == 0;
    }
    case Command::RemoveAll:
        expectDraws(0);
        if (messages.empty() || messages.front()->text != removeAllPrompt ||
            messages.front()->number != questionYesNo)
            fail(QStringLiteral("confirmation"),
                 QStringLiteral("no confirmation box with flags 36"));
        messages.erase(messages.begin());
        expectBoxes(0, QStringLiteral("removing all"));
        if (action.messageAnswer != rt::MsgBox::Yes)
            return false;
        mirror_.clear();
        return true;
    case Command::Rebuild:
        expectDraws(0);
        expectBoxes(0, QStringLiteral("rebuilding"));
        style_.buttons = before.boxes[1] == 1;
        if (style_.buttons) {
            style_.flatButtons = before.boxes[3] == 1;
            style_.flatSeparators = before.boxes[2] == 1;
        }
        style_.multiLine = before.boxes[0] == 1;
        style_.hotTrack = before.boxes[4] == 1;
        style_.align = before.align;
        followRefusedStyles();
        checkStyleShown();
        return true;
    }
    return false;
}

// A strip may refuse a style it cannot show: after Rebuild it reads back as off, and
// from then on the session expects what the strip reports. A style read back on that
// was written off, or another alignment than the written one or the top, is a fault.
void MonkeySession::followRefusedStyles() {
    components::TabStrip strip(
        window_->form().control<rt::HostedComponent>(QStringLiteral("tabTest")).object());
    try {
        const struct {
            bool Style::*flag;
            bool now;
            const char* name;
        } flags[] = {{&Style::multiLine, strip.MultiLine(), "MultiLine"},
                     {&Style::buttons, strip.Buttons(), "Buttons"},
                     {&Style::flatButtons, strip.FlatButtons(), "FlatButtons"},
                     {&Style::flatSeparators, strip.FlatSeparators(), "FlatSeparators"},
                     {&Style::hotTrack, strip.HotTrack(), "HotTrack"}};
        for (const auto& flag : flags) {
            if (flag.now && !(style_.*flag.flag))
                fail(QStringLiteral("style read-back"),
                     QLatin1String(flag.name) + QStringLiteral(" reads on, written off"));
            style_.*flag.flag = flag.now;
        }
        const std::int32_t align = strip.Align();
        if (align != style_.align && align != 0)
            fail(QStringLiteral("style read-back"),
                 QStringLiteral("Align reads %1, written %2").arg(align).arg(style_.align));
        style_.align = align;
    } catch (const rt::RuntimeError& error) {
        fail(QStringLiteral("strip answers"), error.description());
    }
}

void MonkeySession::checkStyleShown() {
    // After a rebuild the style frame shows what the strip reports.
    rt::Form& form = window_->form();
    const int shown[] = {
        form.control<rt::CheckBox>(QStringLiteral("chkMultiLine")).value(),
        form.control<rt::CheckBox>(QStringLiteral("chkButtons")).value(),
        form.control<rt::CheckBox>(QStringLiteral("chkFlatSeparators")).value(),
        form.control<rt::CheckBox>(QStringLiteral("chkFlatButtons")).value(),
        form.control<rt::CheckBox>(QStringLiteral("chkHotTrack")).value(),
        form.control<rt::DropDownList>(QStringLiteral("cboAlign")).listIndex(),
    };
    const int wanted[] = {style_.multiLine,
                          style_.buttons,
                          style_.buttons && style_.flatSeparators,
                          style_.buttons && style_.flatButtons,
                          style_.hotTrack,
                          style_.align};
    if (!std::equal(std::begin(shown), std::end(shown), std::begin(wanted)))
        fail(QStringLiteral("style frame after Rebuild"),
             QStringLiteral("boxes and list do not show the strip's styles"));
}

void MonkeySession::checkLog(const QStringList& expected) {
    const auto& list = window_->form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    const int count = list.listCount();
    const int previous = static_cast<int>(log_.size());
    if (count < previous)
        fail(QStringLiteral("log only grows"),
             QStringLiteral("%1 lines, %2 before").arg(count).arg(previous));
    if (previous > 0 && list.list(previous - 1) != log_.back())
        fail(QStringLiteral("log only grows"), QStringLiteral("line %1 changed").arg(previous));
    // Now and then the whole log, not just its end.
    if (steps_ % 512 == 0)
        for (int i = 0; i < previous; ++i)
            if (list.list(i) != log_.at(i))
                fail(QStringLiteral("log only grows"),
                     QStringLiteral("line %1 changed").arg(i + 1));
    QStringList added;
    for (int i = previous; i < count; ++i)
        added << list.list(i);
    for (const QString& line : added)
        if (!logFormats().match(line).hasMatch())
            fail(QStringLiteral("log line format"), line.left(300));
    if (added != expected)
        fail(QStringLiteral("one log line per event"),
             QStringLiteral("added [%1], expected [%2]")
                 .arg(added.join(QStringLiteral(" | ")).left(600),
                      expected.join(QStringLiteral(" | ")).left(600)));
    log_ << added;
}

void MonkeySession::checkStrip() {
    components::TabStrip strip(
        window_->form().control<rt::HostedComponent>(QStringLiteral("tabTest")).object());
    try {
        const std::int32_t count = strip.TabCount();
        if (count != mirror_.count())
            fail(QStringLiteral("tab count"),
                 QStringLiteral("strip %1, model %2").arg(count).arg(mirror_.count()));
        for (int i = 0; i < count; ++i) {
            if (strip.TabKey(i + 1) != mirror_.at(i).key ||
                strip.TabText(i + 1) != mirror_.at(i).caption)
                fail(QStringLiteral("tab keys"),
                     QStringLiteral("tab %1: strip %2 / %3, model %4 / %5")
                         .arg(i + 1)
                         .arg(strip.TabKey(i + 1), strip.TabText(i + 1), mirror_.at(i).key,
                              mirror_.at(i).caption));
        }
        const std::int32_t selected = strip.SelectedTab();
        const int expected = mirror_.selected() ? *mirror_.selected() + 1 : 0;
        if (selected != expected)
            fail(QStringLiteral("selection"),
                 QStringLiteral("strip %1, model %2").arg(selected).arg(expected));
        const bool flags[] = {strip.MultiLine(), strip.Buttons(), strip.FlatButtons(),
                              strip.FlatSeparators(), strip.HotTrack()};
        const bool wanted[] = {style_.multiLine, style_.buttons, style_.flatButtons,
                               style_.flatSeparators, style_.hotTrack};
        if (!std::equal(std::begin(flags), std::end(flags), std::begin(wanted)) ||
            strip.Align() != style_.align)
            fail(QStringLiteral("styles"),
                 QStringLiteral("the strip's styles differ from those written"));
    } catch (const rt::RuntimeError& error) {
        fail(QStringLiteral("strip answers"), error.description());
    }
    const std::size_t pageTabCount = pageTabs().size();
    if (pageTabCount != std::size_t(mirror_.count()))
        fail(QStringLiteral("accessible tabs"),
             QStringLiteral("%1 page tabs for %2 tabs").arg(pageTabCount).arg(mirror_.count()));
}

void MonkeySession::checkBoxes() {
    rt::Form& form = window_->form();
    const bool buttons = form.control<rt::CheckBox>(QStringLiteral("chkButtons")).value() == 1;
    for (const char* flat : {"chkFlatSeparators", "chkFlatButtons"})
        if (form.control(QString::fromLatin1(flat)).enabled() != buttons)
            fail(QStringLiteral("flat boxes follow Buttons"),
                 QStringLiteral("%1 enabled %2, Buttons checked %3")
                     .arg(QLatin1String(flat))
                     .arg(form.control(QString::fromLatin1(flat)).enabled())
                     .arg(buttons));
}

void MonkeySession::checkLayout(const Before& before) {
    rt::Form& form = window_->form();
    const rt::Control& strip = form.control(QStringLiteral("tabTest"));
    const float width = form.scaleWidth() - strip.left() * 2;
    const float height = form.scaleHeight() - strip.top() * 2;
    if (width >= 0 && height >= 0) {
        if (strip.left() != 120 || strip.top() != 120 || strip.width() != width ||
            strip.height() != height)
            fail(QStringLiteral("strip fills the window"),
                 QStringLiteral("client %1 x %2: strip at %3, %4 sized %5 x %6")
                     .arg(form.scaleWidth())
                     .arg(form.scaleHeight())
                     .arg(strip.left())
                     .arg(strip.top())
                     .arg(strip.width())
                     .arg(strip.height()));
    } else if (strip.width() != before.strip[2] || strip.height() != before.strip[3]) {
        fail(QStringLiteral("refused move leaves the strip"),
             QStringLiteral("client %1 x %2: strip changed")
                 .arg(form.scaleWidth())
                 .arg(form.scaleHeight()));
    }
    components::TabStrip tabs(
        form.control<rt::HostedComponent>(QStringLiteral("tabTest")).object());
    const float client[4] = {float(tabs.ClientLeft()), float(tabs.ClientTop()),
                             float(tabs.ClientWidth()), float(tabs.ClientHeight())};
    if (client[2] < 0 || client[3] < 0)
        return;
    for (const char* name : {"picTab", "picTestCtrl"}) {
        const rt::Control& panel = form.control(QString::fromLatin1(name));
        const float place[4] = {panel.left(), panel.top(), panel.width(), panel.height()};
        if (!std::equal(std::begin(place), std::end(place), std::begin(client)))
            fail(QStringLiteral("panels over the client rectangle"),
                 QStringLiteral("%1 at %2, %3 sized %4 x %5; client %6, %7 sized %8 x %9")
                     .arg(QLatin1String(name))
                     .arg(place[0])
                     .arg(place[1])
                     .arg(place[2])
                     .arg(place[3])
                     .arg(client[0])
                     .arg(client[1])
                     .arg(client[2])
                     .arg(client[3]));
    }
}

} // namespace reliability
