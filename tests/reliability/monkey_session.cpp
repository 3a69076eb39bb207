#include "tests/reliability/monkey_session.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "runtime/default_random_source.h"
#include "runtime/qt_dialogs.h"
#include "tests/reliability/hostile_corpus.h"
#include "tests/reliability/journal_sink.h"
#include "tests/reliability/monkey_dialogs.h"
#include "tests/reliability/monkey_random.h"
#include "tests/reliability/tab_edge.h"
#include "window/frmTabTest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <ctime>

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

// To the nearest whole number, a half to the even neighbour: the monkey's own, so that
// a fault in the program's conversion cannot hide in the oracle too.
std::int32_t nearestEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0);
    return static_cast<std::int32_t>(up ? below + 1 : below);
}

QString generatedName(double draw) {
    return QStringLiteral("Test") + QString::number(nearestEven(draw * 100 + 1));
}

// The tab a key moves the selection to, by the strip's keyboard rules as its users know
// them: arrows along the tabs' edge, Home, End, Ctrl+Tab round.
std::optional<int> keyTarget(int key, bool control, int count, int current, int align) {
    if (count == 0)
        return std::nullopt;
    const bool vertical = align == 1 || align == 3;
    const int previous = std::max(current - 1, 0);
    const int next = std::min(current + 1, count - 1);
    switch (key) {
    case Qt::Key_Tab:
        return control ? std::optional<int>((current + 1) % count) : std::nullopt;
    case Qt::Key_Backtab:
        return control ? std::optional<int>((current + count - 1) % count) : std::nullopt;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    case Qt::Key_Left:
        return vertical ? std::nullopt : std::optional<int>(previous);
    case Qt::Key_Right:
        return vertical ? std::nullopt : std::optional<int>(next);
    case Qt::Key_Up:
        return vertical ? std::optional<int>(previous) : std::nullopt;
    case Qt::Key_Down:
        return vertical ? std::optional<int>(next) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// One step of input and the window's answer may take this long; more is a fault of
// growth or a hang. Growth shows in the processor time the step takes, which other
// programs on a shared machine barely change; a hang shows in the wall clock. The
// sanitizers slow everything several times.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 WatchdogCpuMs = 10000;
#else
constexpr qint64 WatchdogCpuMs = 2000;
#endif
constexpr qint64 WatchdogWallMs = WatchdogCpuMs * 5;

qint64 processCpuMs() {
    return static_cast<qint64>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

constexpr int TwipsPerPixel = 15;
constexpr int WheelNotch = 120;

QString earlierLogLine(int index) {
    return QStringLiteral("Earlier line ") + QString::number(index + 1);
}

void turnWheel(QWidget* widget, QPoint at, int notches) {
    QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(),
                      QPoint(0, notches * WheelNotch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void movePointer(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The text with every surrogate that has no partner replaced, since the format check's
// pattern cannot match text that is not well-formed; the exact comparison sees the rest.
QString withPairedSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString digitsAsHash(const QString& text) {
    QString shape;
    bool inNumber = false;
    for (QChar c : text) {
        const bool digit = c.isDigit();
        if (!digit || !inNumber)
            shape += digit ? QLatin1Char('#') : c;
        inNumber = digit;
    }
    return shape;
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

bool MonkeyFailure::sameAs(const MonkeyFailure& other) const {
    return invariant == other.invariant && digitsAsHash(detail) == digitsAsHash(other.detail);
}

MonkeySession::MonkeySession(MonkeyOptions options) : options_(options) {
    // The registered modules, the strip's events written to the journal on their way.
    registry_ = rt::ComponentRegistry::platform();
    const rt::ComponentRegistry modules = registry_;
    registry_.registerClass(QString::fromLatin1(components::TabStripProgId),
                            [this, modules](const hosting::StoredSettings& settings,
                                            const hosting::ComponentSite& site) {
                                sink_ = std::make_unique<JournalSink>(site.events, journal_);
                                return modules.create(
                                    QString::fromLatin1(components::TabStripProgId), settings,
                                    {site.parent, sink_.get()});
                            });
    auto dialogs = std::make_unique<MonkeyDialogs>(
        journal_, options.realBoxes
                      ? std::make_unique<rt::QtDialogs>(
                            nullptr, QStringLiteral("Zephrane TabStrip Control Tester"))
                      : nullptr);
    auto random = std::make_unique<MonkeyRandom>(
        journal_, options.platformRandom ? std::make_unique<rt::DefaultRandomSource>() : nullptr);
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

std::shared_ptr<hosting::Dispatch> MonkeySession::stripObject() const {
    return window_->form().control<rt::HostedComponent>(QStringLiteral("tabTest")).object();
}

QAccessibleInterface* MonkeySession::tabList() const {
    // The page tab list is the hosted widget itself or, in a strip built around a tab
    // bar of its own, one of its descendants: found as assistive technology finds it.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(stripWidget());
    std::vector<QAccessibleInterface*> open{root};
    while (!open.empty()) {
        QAccessibleInterface* node = open.back();
        open.pop_back();
        if (!node)
            continue;
        if (node->role() == QAccessible::PageTabList)
            return node;
        // Page tabs have no lists inside; a long strip is not walked tab by tab.
        if (node->role() == QAccessible::PageTab)
            continue;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i);
                child && child->role() != QAccessible::PageTab)
                open.push_back(child);
    }
    return root;
}

// The page tabs of the list, which may hold a strip's own scroll buttons beside them and
// keep the interfaces of removed tabs, invalid.
std::vector<QAccessibleInterface*> MonkeySession::pageTabs() const {
    std::vector<QAccessibleInterface*> tabs;
    if (QAccessibleInterface* list = tabList())
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* child = list->child(i);
                child && child->isValid() && child->role() == QAccessible::PageTab)
                tabs.push_back(child);
    return tabs;
}

QRect MonkeySession::localRect(QAccessibleInterface* tab) const {
    const QRect global = tab->rect();
    return QRect(stripWidget()->mapFromGlobal(global.topLeft()), global.size());
}

QWidget* MonkeySession::widgetAt(QPoint point, bool buttonsToo) const {
    QWidget* strip = stripWidget();
    if (!strip->rect().contains(point))
        return nullptr;
    // The strip or one of its own widgets, as with a strip built on a tab bar of its own;
    // a scroll button of its own over a tab out of view is no tab.
    QWidget* top = strip->window();
    QWidget* target = top->childAt(strip->mapTo(top, point));
    if (!target || (target != strip && !strip->isAncestorOf(target)) ||
        (!buttonsToo && target->inherits("QAbstractButton")))
        return nullptr;
    return target;
}

MonkeySession::Place MonkeySession::placeOf(const char* control) const {
    const rt::Control& c = window_->form().control(QString::fromLatin1(control));
    return {c.left(), c.top(), c.width(), c.height()};
}

void MonkeySession::settle() {
    QCoreApplication::processEvents();
    // A real box that closed may leave no window active; the user clicks back in.
    QWidget* top = window_->form().window();
    if (options_.realBoxes && QApplication::activeWindow() != top) {
        QApplication::setActiveWindow(top);
        top->activateWindow();
        QCoreApplication::processEvents();
    }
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
    // Growth: many tabs by dispatch, and a long log, before the first step.
    hosting::Dispatch& strip = *stripObject();
    try {
        for (int i = 0; i < options_.extraTabs; ++i) {
            const QString number = QString::number(i + 1);
            const MirrorTab tab{QStringLiteral("Many ") + number, i % 7 - 1,
                                QStringLiteral("MANY") + number, i};
            strip.call(components::TabStripId::AddTab,
                       {hosting::Variant::text(tab.caption), hosting::Variant::i4(tab.image),
                        hosting::Variant::i2(-1), hosting::Variant::text(tab.key),
                        hosting::Variant::i4(tab.itemData)});
            mirror_.insert(tab, std::nullopt);
        }
    } catch (const hosting::RuntimeError& error) {
        return MonkeyFailure{QStringLiteral("many tabs"), error.description()};
    }
    auto& list = window_->form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    baseAt_ = static_cast<int>(log_.size());
    for (int i = 0; i < options_.extraLogLines; ++i)
        list.addItem(earlierLogLine(i));
    baseLogLines_ = options_.extraLogLines;
    return std::nullopt;
}

QString MonkeySession::expectedLine(int index) const {
    if (index < baseAt_)
        return log_.at(index);
    if (index < baseAt_ + baseLogLines_)
        return earlierLogLine(index - baseAt_);
    return log_.at(index - baseLogLines_);
}

void MonkeySession::resync() {
    components::TabStrip strip(stripObject());
    try {
        mirror_.clear();
        const std::int32_t count = strip.TabCount();
        for (std::int32_t i = 1; i <= count; ++i)
            mirror_.insert(
                {strip.TabText(i), strip.TabIcon(i), strip.TabKey(i), strip.TabItemData(i)},
                std::nullopt);
        if (count > 0)
            mirror_.select(strip.SelectedTab() - 1);
        style_ = reportedStyle();
    } catch (const std::exception&) {
        // The next step's checks report what is still wrong.
    }
    const auto& list = window_->form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    log_.clear();
    baseAt_ = 0;
    baseLogLines_ = 0;
    for (int i = 0; i < list.listCount(); ++i)
        log_ << list.list(i);
}

std::optional<MonkeyFailure> MonkeySession::step(const MonkeyAction& action) {
    ++steps_;
    const Before before = snapshot();
    journal_.clear();
    dispatchError_.reset();
    hoveredAt_.reset();
    clicks_ = 0;
    dialogs_->setAnswers(action.inputAnswer, action.messageAnswer);
    random_->setDraws(action.draws);
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuAtStart = processCpuMs();
    try {
        perform(action);
        settle();
        lastStepMs_ = processCpuMs() - cpuAtStart;
        const qint64 wallMs = timer.elapsed();
        // In place of "the window still answers", which could not fail: a step that
        // takes too long is a hang or a fault of growth.
        if (lastStepMs_ > WatchdogCpuMs || wallMs > WatchdogWallMs)
            fail(QStringLiteral("watchdog"),
                 QStringLiteral("the step took %1 ms of processor time (at most %2) and %3 ms "
                                "in all (at most %4)")
                     .arg(QString::number(lastStepMs_), QString::number(WatchdogCpuMs),
                          QString::number(wallMs), QString::number(WatchdogWallMs)));
        check(action, before);
    } catch (const Failed& failed) {
        return failed.failure;
    } catch (const std::exception& error) {
        return MonkeyFailure{QStringLiteral("escaped exception"), QString::fromUtf8(error.what())};
    } catch (...) {
        return MonkeyFailure{QStringLiteral("escaped exception"),
                             QStringLiteral("something that is no exception class")};
    }
    return std::nullopt;
}

MonkeySession::Before MonkeySession::snapshot() const {
    const rt::Form& form = window_->form();
    Before before;
    before.strip = placeOf("tabTest");
    before.picTab = placeOf("picTab");
    before.picTestCtrl = placeOf("picTestCtrl");
    before.lstInfo = placeOf("lstInfo");
    const auto box = [&form](const char* name) {
        return form.control<rt::CheckBox>(QString::fromLatin1(name)).value();
    };
    before.boxes = {box("chkMultiLine"), box("chkButtons"), box("chkFlatSeparators"),
                    box("chkFlatButtons"), box("chkHotTrack")};
    before.align = form.control<rt::DropDownList>(QStringLiteral("cboAlign")).listIndex();
    before.scaleWidth = form.scaleWidth();
    before.scaleHeight = form.scaleHeight();
    before.selected = mirror_.selected();
    QWidget* focus = QApplication::focusWidget();
    QWidget* strip = stripWidget();
    before.stripFocused = focus && (focus == strip || strip->isAncestorOf(focus));
    return before;
}

void MonkeySession::perform(const MonkeyAction& action) {
    rt::Form& form = window_->form();
    QWidget* top = form.window();
    // Only what a user could reach: the widget must show and lie under the pointer.
    const auto reachable = [top](QWidget* widget, QPoint local) {
        if (!widget->isVisible())
            return false;
        QWidget* under = top->childAt(widget->mapTo(top, local));
        return under == widget || (under && widget->isAncestorOf(under));
    };
    switch (action.kind) {
    case ActionKind::ClickTab:
    case ActionKind::DoubleClick:
    case ActionKind::Drag:
        clickTab(action);
        break;
    case ActionKind::Hover:
        hoverTab(action);
        break;
    case ActionKind::Wheel: {
        QWidget* strip = stripWidget();
        const QPoint centre = strip->rect().center();
        if (QWidget* target = strip->isVisible() ? widgetAt(centre, true) : nullptr)
            turnWheel(target, target->mapFrom(strip, centre), action.a);
        break;
    }
    case ActionKind::AddTabByDispatch:
        addTabByDispatch(action);
        break;
    case ActionKind::ScrollArrow:
        pressScrollArrows(action);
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

std::optional<QPoint> MonkeySession::reachTab(int index, int spot) {
    QWidget* strip = stripWidget();
    std::vector<QAccessibleInterface*> tabs = pageTabs();
    if (tabs.empty() || !strip->isVisible())
        return std::nullopt;
    const int count = int(tabs.size());
    index %= count;
    // Out of view, the tab is scrolled to with the wheel, as a user would; its rectangle
    // was (0,0) there, and a click at the widget's (0,0) lands on its centre instead.
    for (int turn = 0; turn < 3 && localRect(tabs[std::size_t(index)]).isEmpty(); ++turn) {
        int firstShown = -1;
        for (int i = 0; i < count && firstShown < 0; ++i)
            if (!localRect(tabs[std::size_t(i)]).isEmpty())
                firstShown = i;
        if (firstShown < 0)
            return std::nullopt;
        // Away from the user moves towards the first tabs.
        const QPoint centre = strip->rect().center();
        if (QWidget* target = widgetAt(centre, true))
            turnWheel(target, target->mapFrom(strip, centre), firstShown - index);
        tabs = pageTabs();
        if (int(tabs.size()) != count)
            return std::nullopt;
    }
    const QRect rect = localRect(tabs[std::size_t(index)]);
    if (rect.isEmpty())
        return std::nullopt;
    QPoint point = rect.center();
    switch (static_cast<Spot>(spot)) {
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
    // QTest reads the point (0,0) as "the widget's centre".
    if (point.isNull())
        point = QPoint(1, 1);
    if (!rect.contains(point) || !widgetAt(point, false))
        return std::nullopt;
    return point;
}

void MonkeySession::clickTab(const MonkeyAction& action) {
    QWidget* strip = stripWidget();
    const int spot = action.kind == ActionKind::ClickTab ? action.b : int(Spot::Centre);
    const std::optional<QPoint> point = reachTab(action.a, spot);
    if (!point)
        return;
    QWidget* target = widgetAt(*point, false);
    const QPoint at = target->mapFrom(strip, *point);
    clicks_ = 1;
    switch (action.kind) {
    case ActionKind::DoubleClick:
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        break;
    case ActionKind::Drag: {
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        // The drop point is taken as it shows now, with the button held: no scrolling.
        QPoint drop = target->rect().center();
        if (const auto tabs = pageTabs(); !tabs.empty()) {
            const QRect rect = localRect(tabs[std::size_t(action.b) % tabs.size()]);
            if (!rect.isEmpty())
                drop = target->mapFrom(strip, rect.center());
        }
        movePointer(target, drop);
        QTest::mouseRelease(target, Qt::LeftButton, {}, drop);
        break;
    }
    default:
        QTest::mouseClick(target, action.rightButton ? Qt::RightButton : Qt::LeftButton, {}, at);
        break;
    }
}

void MonkeySession::pressScrollArrows(const MonkeyAction& action) {
    QWidget* strip = stripWidget();
    if (!strip->isVisible())
        return;
    // The arrows show only while some tab is out of view, past the row of those in view.
    bool outOfView = false;
    std::vector<QRect> shown;
    QRect band;
    for (QAccessibleInterface* tab : pageTabs()) {
        const QRect rect = localRect(tab);
        if (rect.isEmpty()) {
            outOfView = true;
            continue;
        }
        shown.push_back(rect);
        band |= rect;
    }
    if (!outOfView || band.isEmpty())
        return;
    const bool vertical = style_.align == 1 || style_.align == 3;
    const int inset = action.b ? 26 : 8;
    const QPoint point = vertical ? QPoint(band.center().x(), strip->height() - 1 - inset)
                                  : QPoint(strip->width() - 1 - inset, band.center().y());
    QWidget* target = widgetAt(point, true);
    if (!target ||
        std::any_of(shown.begin(), shown.end(), [&](const QRect& r) { return r.contains(point); }))
        return;
    const QPoint at = target->mapFrom(strip, point);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    if (action.a)
        QTest::qWait(350); // long enough for a held arrow to repeat
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

void MonkeySession::hoverTab(const MonkeyAction& action) {
    const std::optional<QPoint> point = reachTab(action.a, int(Spot::Centre));
    if (!point)
        return;
    QWidget* target = widgetAt(*point, false);
    movePointer(target, target->mapFrom(stripWidget(), *point));
    const std::vector<QAccessibleInterface*> tabs = pageTabs();
    int under = 0;
    for (int i = 0; i < int(tabs.size()); ++i)
        if (localRect(tabs[std::size_t(i)]).contains(*point)) {
            ++under;
            hoveredAt_ = i;
        }
    if (under != 1)
        hoveredAt_.reset();
}

void MonkeySession::addTabByDispatch(const MonkeyAction& action) {
    const QString& caption = hostileTabTexts()[std::size_t(action.a)];
    const QString& key = hostileTabTexts()[std::size_t(action.b)];
    hosting::Dispatch& strip = *stripObject();
    try {
        strip.call(components::TabStripId::AddTab,
                   {hosting::Variant::text(caption), hosting::Variant::i4(action.a % 8 - 1),
                    hosting::Variant::i2(-1), hosting::Variant::text(key),
                    hosting::Variant::i4(action.b)});
    } catch (const hosting::RuntimeError& error) {
        dispatchError_ = error.description();
    }
}

void MonkeySession::check(const MonkeyAction& action, const Before& before) {
    QWidget* top = window_->form().window();
    if (!top->isVisible())
        fail(QStringLiteral("alive"), QStringLiteral("the window is no longer shown"));
    Journal stripEvents;
    for (const JournalEntry& entry : journal_)
        if (entry.kind == JournalEntry::StripEvent)
            stripEvents.push_back(entry);
    checkStripEvents(action, before, stripEvents);
    QStringList expectedLines;
    Journal pending;
    std::optional<std::int32_t> lastTabClick;
    bool layoutRan =
        action.kind == ActionKind::Resize && (before.scaleWidth != window_->form().scaleWidth() ||
                                              before.scaleHeight != window_->form().scaleHeight());
    for (const JournalEntry& entry : journal_) {
        switch (entry.kind) {
        case JournalEntry::FocusIn:
            expectedLines << QStringLiteral("GotFocus");
            break;
        case JournalEntry::FocusOut:
            expectedLines << QStringLiteral("LostFocus");
            break;
        case JournalEntry::StripEvent:
            if (entry.number == components::TabStripEvent::TabRightClick) {
                expectedLines << QStringLiteral("TabRightClick");
            } else if (entry.number == components::TabStripEvent::BeforeClick) {
                expectedLines << mirror_.logLine(QStringLiteral("Tab_BeforeClick:"), entry.tab);
            } else {
                lastTabClick = entry.tab;
                mirror_.select(entry.tab - 1);
                expectedLines << mirror_.logLine(QStringLiteral("Tab_Click:"), entry.tab);
            }
            break;
        case JournalEntry::CommandRan:
            if (interpretCommand(entry.number, pending, before))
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
                 QStringLiteral("flags %1: %2")
                     .arg(QString::number(left.number), left.text.left(200)));
        fail(QStringLiteral("unexpected box or draw"),
             QStringLiteral("a draw or an input box outside any command"));
    }
    if (action.kind == ActionKind::AddTabByDispatch) {
        const QString& key = hostileTabTexts()[std::size_t(action.b)];
        if (mirror_.hasKey(key)) {
            if (!dispatchError_)
                fail(QStringLiteral("AddTab takes a key in use"), shownAnswer(key));
            // The message quotes the key as it is, never read as a format.
            if (key.size() <= 200 && !dispatchError_->contains(key))
                fail(QStringLiteral("error names the key"),
                     shownAnswer(key) + QStringLiteral(": ") + dispatchError_->left(300));
        } else if (dispatchError_) {
            fail(QStringLiteral("AddTab by dispatch refused"),
                 shownAnswer(key) + QStringLiteral(": ") + dispatchError_->left(300));
        } else {
            mirror_.insert(
                {hostileTabTexts()[std::size_t(action.a)], action.a % 8 - 1, key, action.b},
                std::nullopt);
        }
    }
    checkLog(expectedLines);
    checkStrip();
    // Exactly one panel shows, and after a click the one the clicked key asks for.
    const auto& picTab = window_->form().control(QStringLiteral("picTab"));
    const auto& picTestCtrl = window_->form().control(QStringLiteral("picTestCtrl"));
    if (picTab.visible() == picTestCtrl.visible())
        fail(QStringLiteral("one panel visible"),
             QStringLiteral("picTab %1, picTestCtrl %2")
                 .arg(QString::number(picTab.visible()), QString::number(picTestCtrl.visible())));
    if (lastTabClick) {
        const bool editor = mirror_.at(*lastTabClick - 1).key == QStringLiteral("EDITOR");
        if (picTab.visible() != editor)
            fail(QStringLiteral("panel for the clicked key"),
                 QStringLiteral("tab %1 key %2: picTab visible %3")
                     .arg(QString::number(*lastTabClick), mirror_.at(*lastTabClick - 1).key,
                          QString::number(picTab.visible())));
    }
    if (action.kind == ActionKind::Hover && hoveredAt_)
        checkHover(hoveredAt_);
    checkBoxes();
    if (layoutRan)
        checkLayout(before);
    else
        checkNoLayout(before);
}

void MonkeySession::checkStripEvents(const MonkeyAction& action, const Before& before,
                                     const Journal& events) {
    const auto shown = [&events] {
        QStringList parts;
        for (const JournalEntry& e : events)
            parts << QString::number(e.number) + QLatin1Char('(') + QString::number(e.tab) +
                         QLatin1Char(')');
        return parts.join(QLatin1Char(' '));
    };
    // Every BeforeClick is followed by the TabClick of the same tab, in range.
    const int pairs = [&]() -> int {
        if (events.size() % 2 != 0)
            return -1;
        for (std::size_t i = 0; i < events.size(); i += 2) {
            const JournalEntry& before = events[i];
            const JournalEntry& click = events[i + 1];
            if (before.number != components::TabStripEvent::BeforeClick ||
                click.number != components::TabStripEvent::TabClick || before.tab != click.tab ||
                click.tab < 1 || click.tab > mirror_.count())
                return -1;
        }
        return int(events.size() / 2);
    }();
    const bool leftPress = clicks_ > 0 && !action.rightButton;
    // Another strip may raise nothing for a click on the tab already selected.
    const auto clickPairsFit = [&] {
        const int most = leftPress ? 1 : 0;
        return options_.ownStripRules ? pairs == most : pairs >= 0 && pairs <= most;
    };
    switch (action.kind) {
    case ActionKind::ClickTab:
        if (action.rightButton) {
            // A right click raises its own event and selects nothing.
            const bool one = clicks_ == 0
                                 ? events.empty()
                                 : events.size() == 1 &&
                                       events[0].number == components::TabStripEvent::TabRightClick;
            if (!one)
                fail(QStringLiteral("right click events"), shown());
        } else if (!clickPairsFit()) {
            fail(QStringLiteral("click events"), shown());
        }
        return;
    case ActionKind::DoubleClick: {
        const int least = options_.ownStripRules ? 1 : 0;
        if (leftPress ? (pairs < least || pairs > 2) : pairs != 0)
            fail(QStringLiteral("double click events"), shown());
        return;
    }
    case ActionKind::Drag:
        if (!clickPairsFit())
            fail(QStringLiteral("drag events"), shown());
        return;
    case ActionKind::Key: {
        std::optional<int> target;
        if (before.stripFocused)
            target = keyTarget(std::abs(action.a), action.a < 0, mirror_.count(),
                               before.selected.value_or(0), style_.align);
        if (target == before.selected)
            target.reset();
        const bool expected = !options_.ownStripRules ? pairs == 0 || pairs == 1
                              : target
                                  ? events.size() == 2 && pairs == 1 && events[1].tab == *target + 1
                                  : events.empty();
        if (!expected)
            fail(QStringLiteral("key navigation"),
                 QStringLiteral("expected %1, raised [%2]")
                     .arg(target ? QStringLiteral("a click on tab ") + QString::number(*target + 1)
                                 : QStringLiteral("nothing"),
                          shown()));
        return;
    }
    default:
        // Commands, boxes, the list, resizing, the pointer, the wheel and the scroll
        // arrows raise nothing.
        if (!events.empty())
            fail(QStringLiteral("event without a click on a tab"), shown());
        return;
    }
}

bool MonkeySession::interpretCommand(int command, const Journal& pending, const Before& before) {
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
                     .arg(QString::number(messages.size()), QString::number(count), why,
                          messages.empty()
                              ? QString()
                              : QStringLiteral(" (first: ") + messages.front()->text.left(200) +
                                    QLatin1Char(')')));
        for (const JournalEntry* box : messages)
            if (box->text.trimmed().isEmpty())
                fail(QStringLiteral("error without text"), name);
    };
    const auto expectDraws = [&](std::size_t count) {
        if (draws.size() != count)
            fail(QStringLiteral("draws of %1").arg(name),
                 QStringLiteral("%1 draws, %2 expected")
                     .arg(QString::number(draws.size()), QString::number(count)));
    };
    const auto expectInput = [&](const QString& prompt) -> QString {
        if (!input || input->text != prompt)
            fail(QStringLiteral("input box of %1").arg(name),
                 QStringLiteral("no box \"%1\"").arg(prompt));
        const QString offered =
            mirror_.selected() ? mirror_.at(*mirror_.selected()).key : QString();
        if (input->extra != offered)
            fail(QStringLiteral("offered answer"),
                 QStringLiteral("offered %1, the selected tab's key is %2")
                     .arg(shownAnswer(input->extra), shownAnswer(offered)));
        return input->result;
    };
    constexpr int images = 6;
    switch (static_cast<Command>(command)) {
    case Command::AddTab: {
        expectDraws(2);
        const QString key = generatedName(draws[0]);
        if (mirror_.hasKey(key)) {
            expectBoxes(1, QStringLiteral("the key ") + key + QStringLiteral(" is in use"));
            if (!messages.front()->text.contains(key))
                fail(QStringLiteral("error names the key"), messages.front()->text.left(200));
            return false;
        }
        expectBoxes(0, QStringLiteral("adding ") + key);
        mirror_.insert({key, nearestEven(draws[1] * images - 1), key, 0}, std::nullopt);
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
        const std::optional<int> insertBefore = mirror_.resolve(answer);
        const QString what =
            QStringLiteral("inserting ") + key + QStringLiteral(" before ") + shownAnswer(answer);
        if (!insertBefore || mirror_.hasKey(key)) {
            expectBoxes(1, what);
            if (messages.front()->number != exclamationOk)
                fail(QStringLiteral("flags of the warning"),
                     QString::number(messages.front()->number));
            return false;
        }
        expectBoxes(0, what);
        mirror_.insert({key, nearestEven(draws[1] * images), key, 0}, insertBefore);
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
            expectBoxes(1, QStringLiteral("removing ") + shownAnswer(answer));
            if (messages.front()->number != exclamationOk)
                fail(QStringLiteral("flags of the warning"),
                     QString::number(messages.front()->number));
            return false;
        }
        expectBoxes(0, QStringLiteral("removing ") + shownAnswer(answer));
        mirror_.remove(*which);
        return mirror_.count() == 0;
    }
    case Command::RemoveAll: {
        double confirmation = 0;
        expectDraws(0);
        if (messages.empty() || messages.front()->text != removeAllPrompt ||
            messages.front()->number != questionYesNo)
            fail(QStringLiteral("confirmation"),
                 QStringLiteral("no confirmation box with flags 36"));
        confirmation = messages.front()->value;
        messages.erase(messages.begin());
        expectBoxes(0, QStringLiteral("removing all"));
        // The box's own answer: a real one that has no such button answers No.
        if (int(confirmation) != rt::MsgBox::Yes)
            return false;
        mirror_.clear();
        return true;
    }
    case Command::Rebuild: {
        expectDraws(0);
        expectBoxes(0, QStringLiteral("rebuilding"));
        Style written = style_;
        written.buttons = before.boxes.buttons == 1;
        written.multiLine = before.boxes.multiLine == 1;
        written.hotTrack = before.boxes.hotTrack == 1;
        written.align = before.align;
        // The flat styles are written only when the strip reports buttons after the
        // write; the check below allows for a strip that turned buttons down.
        written.flatButtons = before.boxes.flatButtons == 1;
        written.flatSeparators = before.boxes.flatSeparators == 1;
        checkRebuild(written);
        return true;
    }
    }
    return false;
}

MonkeySession::Style MonkeySession::reportedStyle() const {
    components::TabStrip strip(stripObject());
    Style reported;
    reported.multiLine = strip.MultiLine();
    reported.buttons = strip.Buttons();
    reported.flatButtons = strip.FlatButtons();
    reported.flatSeparators = strip.FlatSeparators();
    reported.hotTrack = strip.HotTrack();
    reported.align = strip.Align();
    return reported;
}

void MonkeySession::checkRebuild(const Style& written) {
    Style reported;
    try {
        reported = reportedStyle();
    } catch (const hosting::RuntimeError& error) {
        fail(QStringLiteral("strip answers"), error.description());
    }
    // What the strip reports is what was written, or a style it cannot do, turned off.
    const auto writtenOrOff = [](bool shown, bool wanted) { return shown == wanted || !shown; };
    const Style& previous = style_;
    const bool flatOk = reported.buttons
                            ? writtenOrOff(reported.flatButtons, written.flatButtons) &&
                                  writtenOrOff(reported.flatSeparators, written.flatSeparators)
                            : writtenOrOff(reported.flatButtons, previous.flatButtons) &&
                                  writtenOrOff(reported.flatSeparators, previous.flatSeparators);
    if (!writtenOrOff(reported.multiLine, written.multiLine) ||
        !writtenOrOff(reported.buttons, written.buttons) ||
        !writtenOrOff(reported.hotTrack, written.hotTrack) || !flatOk ||
        (reported.align != written.align && reported.align != 0))
        fail(QStringLiteral("styles read back after Rebuild"),
             QStringLiteral("the strip reports styles that were not written"));
    // The style frame shows what the strip reports.
    rt::Form& form = window_->form();
    const auto box = [&form](const char* name) {
        return form.control<rt::CheckBox>(QString::fromLatin1(name)).value();
    };
    const int shown[] = {box("chkMultiLine"),
                         box("chkButtons"),
                         box("chkFlatSeparators"),
                         box("chkFlatButtons"),
                         box("chkHotTrack"),
                         form.control<rt::DropDownList>(QStringLiteral("cboAlign")).listIndex()};
    const int wanted[] = {reported.multiLine,
                          reported.buttons,
                          reported.buttons && reported.flatSeparators,
                          reported.buttons && reported.flatButtons,
                          reported.hotTrack,
                          reported.align};
    if (!std::equal(std::begin(shown), std::end(shown), std::begin(wanted)))
        fail(QStringLiteral("style frame after Rebuild"),
             QStringLiteral("boxes and list do not show the strip's styles"));

    // What the strip applied, measured from where its tabs stand, not from its flags.
    style_ = reported;
    QWidget* strip = stripWidget();
    const rt::Control& host = form.control(QStringLiteral("tabTest"));
    components::TabStrip tabs(stripObject());
    const QRect client(
        QPoint(int(std::lround((float(tabs.ClientLeft()) - host.left()) / TwipsPerPixel)),
               int(std::lround((float(tabs.ClientTop()) - host.top()) / TwipsPerPixel))),
        QSize(tabs.ClientWidth() / TwipsPerPixel, tabs.ClientHeight() / TwipsPerPixel));
    std::vector<QRect> tabRects;
    for (QAccessibleInterface* tab : pageTabs())
        tabRects.push_back(localRect(tab));
    QRect view = strip->rect();
    if (QAccessibleInterface* list = tabList(); list && list->isValid())
        view &= localRect(list);
    const TabPlacement placement =
        placeTabs(tabRects, view, client, reported.align == 1 || reported.align == 3);
    if (!placement.firstShown || client.isEmpty())
        return;
    if (!placement.edge)
        fail(QStringLiteral("tabs beside the client area"),
             QStringLiteral("the tabs overlap the client rectangle"));
    if (*placement.edge != reported.align)
        fail(QStringLiteral("applied edge"),
             QStringLiteral("tabs stand on edge %1, the strip reports Align %2")
                 .arg(QString::number(*placement.edge), QString::number(reported.align)));
    if (placement.rows > 1 && !reported.multiLine)
        fail(QStringLiteral("applied rows"),
             QStringLiteral("%1 rows of tabs, the strip reports MultiLine off")
                 .arg(QString::number(placement.rows)));
    // Hot tracking as applied: does the tab under the pointer light up?
    const QPoint centre = placement.firstShownPart.center();
    if (QWidget* target = widgetAt(centre, false)) {
        movePointer(target, target->mapFrom(strip, centre));
        checkHover(placement.firstShown);
    }
}

void MonkeySession::checkHover(std::optional<int> under) {
    if (!options_.ownStripRules)
        return;
    const std::vector<QAccessibleInterface*> tabs = pageTabs();
    for (int i = 0; i < int(tabs.size()); ++i) {
        const bool lit = tabs[std::size_t(i)]->state().hotTracked;
        const bool expected = style_.hotTrack && under == i;
        if (lit != expected)
            fail(QStringLiteral("hot tracking"),
                 QStringLiteral("tab %1 lit %2 with the pointer on tab %3, hot tracking %4")
                     .arg(QString::number(i + 1), QString::number(lit),
                          QString::number(under ? *under + 1 : 0),
                          QString::number(style_.hotTrack)));
    }
}

void MonkeySession::checkLog(const QStringList& expected) {
    const auto& list = window_->form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    const int count = list.listCount();
    const int previous = logLineCount();
    if (count < previous)
        fail(QStringLiteral("log only grows"),
             QStringLiteral("%1 lines, %2 before")
                 .arg(QString::number(count), QString::number(previous)));
    if (previous > 0 && list.list(previous - 1) != expectedLine(previous - 1))
        fail(QStringLiteral("log only grows"),
             QStringLiteral("line %1 changed").arg(QString::number(previous)));
    // Now and then the whole log, not just its end; a long one less often.
    const int every = previous > 100000 ? 4096 : 512;
    if (steps_ % every == 0)
        for (int i = 0; i < previous; ++i)
            if (list.list(i) != expectedLine(i))
                fail(QStringLiteral("log only grows"),
                     QStringLiteral("line %1 changed").arg(QString::number(i + 1)));
    QStringList added;
    for (int i = previous; i < count; ++i)
        added << list.list(i);
    for (const QString& line : added)
        if (!logFormats().match(withPairedSurrogates(line)).hasMatch())
            fail(QStringLiteral("log line format"), line.left(300));
    if (added != expected)
        fail(QStringLiteral("one log line per event"),
             QStringLiteral("added [%1], expected [%2]")
                 .arg(added.join(QStringLiteral(" | ")).left(600),
                      expected.join(QStringLiteral(" | ")).left(600)));
    log_ << added;
}

void MonkeySession::checkStrip() {
    components::TabStrip strip(stripObject());
    try {
        const std::int32_t count = strip.TabCount();
        if (count != mirror_.count())
            fail(QStringLiteral("tab count"),
                 QStringLiteral("strip %1, model %2")
                     .arg(QString::number(count), QString::number(mirror_.count())));
        // Every tab after every step; with thousands of tabs the ends and the selection
        // every step, and all of them every few steps.
        const bool all = count <= 2000 || steps_ % 25 == 0;
        for (int i = 0; i < count; ++i) {
            if (!all && i >= 100 && i < count - 100 && i != mirror_.selected())
                continue;
            const MirrorTab& tab = mirror_.at(i);
            const std::int32_t position = i + 1;
            if (strip.TabText(position) != tab.caption || strip.TabKey(position) != tab.key ||
                strip.TabIcon(position) != tab.image || strip.TabItemData(position) != tab.itemData)
                fail(QStringLiteral("tabs"),
                     QStringLiteral("tab %1: strip %2 / %3 / %4 / %5, model %6 / %7 / %8 / %9")
                         .arg(QString::number(position), shownAnswer(strip.TabText(position)),
                              shownAnswer(strip.TabKey(position)),
                              QString::number(strip.TabIcon(position)),
                              QString::number(strip.TabItemData(position)),
                              shownAnswer(tab.caption), shownAnswer(tab.key),
                              QString::number(tab.image), QString::number(tab.itemData)));
        }
        const std::int32_t selected = strip.SelectedTab();
        const int expected = mirror_.selected() ? *mirror_.selected() + 1 : 0;
        if (selected != expected)
            fail(QStringLiteral("selection"),
                 QStringLiteral("strip %1, model %2")
                     .arg(QString::number(selected), QString::number(expected)));
        if (reportedStyle() != style_)
            fail(QStringLiteral("styles"),
                 QStringLiteral("the strip's styles differ from those it reported at Rebuild"));
    } catch (const hosting::RuntimeError& error) {
        fail(QStringLiteral("strip answers"), error.description());
    }
    const std::size_t pageTabCount = pageTabs().size();
    if (pageTabCount != std::size_t(mirror_.count()))
        fail(QStringLiteral("accessible tabs"),
             QStringLiteral("%1 page tabs for %2 tabs")
                 .arg(QString::number(pageTabCount), QString::number(mirror_.count())));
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

void MonkeySession::checkNoLayout(const Before& before) {
    // A step whose rule runs no layout moves nothing.
    const Place now[] = {placeOf("tabTest"), placeOf("picTab"), placeOf("picTestCtrl"),
                         placeOf("lstInfo")};
    const Place then[] = {before.strip, before.picTab, before.picTestCtrl, before.lstInfo};
    const char* names[] = {"tabTest", "picTab", "picTestCtrl", "lstInfo"};
    for (std::size_t i = 0; i < std::size(now); ++i)
        if (!(now[i] == then[i]))
            fail(QStringLiteral("no layout without its rule"),
                 QLatin1String(names[i]) + QStringLiteral(" moved without a layout"));
}

void MonkeySession::checkLayout(const Before& before) {
    rt::Form& form = window_->form();
    const rt::Control& strip = form.control(QStringLiteral("tabTest"));
    const float width = form.scaleWidth() - strip.left() * 2;
    const float height = form.scaleHeight() - strip.top() * 2;
    const auto place = [](const Place& p) {
        return QStringLiteral("%1, %2 sized %3 x %4")
            .arg(QString::number(p.left), QString::number(p.top), QString::number(p.width),
                 QString::number(p.height));
    };
    if (width >= 0 && height >= 0) {
        if (strip.left() != 120 || strip.top() != 120 || strip.width() != width ||
            strip.height() != height)
            fail(QStringLiteral("strip fills the window"),
                 QStringLiteral("client %1 x %2: strip at %3")
                     .arg(QString::number(form.scaleWidth()), QString::number(form.scaleHeight()),
                          place(placeOf("tabTest"))));
    } else if (strip.width() != before.strip.width || strip.height() != before.strip.height) {
        fail(QStringLiteral("refused move leaves the strip"),
             QStringLiteral("client %1 x %2: strip changed")
                 .arg(QString::number(form.scaleWidth()), QString::number(form.scaleHeight())));
    }
    components::TabStrip tabs(stripObject());
    const Place client{float(tabs.ClientLeft()), float(tabs.ClientTop()), float(tabs.ClientWidth()),
                       float(tabs.ClientHeight())};
    if (client.width < 0 || client.height < 0)
        return;
    for (const char* name : {"picTab", "picTestCtrl"})
        if (!(placeOf(name) == client))
            fail(QStringLiteral("panels over the client rectangle"),
                 QLatin1String(name) + QStringLiteral(" at ") + place(placeOf(name)) +
                     QStringLiteral("; client ") + place(client));
    // The event log exactly fills its panel.
    const auto& picTab = form.control<rt::Panel>(QStringLiteral("picTab"));
    const Place filling{0, 0, picTab.scaleWidth(), picTab.scaleHeight()};
    if (!(placeOf("lstInfo") == filling))
        fail(QStringLiteral("log fills its panel"),
             QStringLiteral("lstInfo at ") + place(placeOf("lstInfo")) +
                 QStringLiteral("; panel inside ") + place(filling));
}

} // namespace reliability
