/*
 * Drives the tester window one user step at a time and compares what it did with a model of it.
 * The constructor builds the window with a strip, dialogs and random source that share one
 * journal; step() clears that journal, performs the action and leaves the entries to check(),
 * which judges them and brings the model up to date. A failed check is thrown as Failed and comes
 * out as a MonkeyFailure. checkStartUp belongs before the first step, and resync after a failure,
 * since a check that throws leaves the model half updated.
 */
#include "tests/reliability/monkey_session.h"

#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "runtime/default_random_source.h"
#include "runtime/qt_dialogs.h"
#include "tests/reliability/journal_sink.h"
#include "tests/reliability/monkey_dialogs.h"
#include "tests/reliability/monkey_random.h"
#include "tests/reliability/strip_event_rules.h"
#include "tests/reliability/window_checks.h"
#include "tests/reliability/window_driver.h"
#include "tests/reliability/window_probe.h"
#include "window/frmTabTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <ctime>

namespace reliability {

namespace {

// One step of input and the window's answer may take this long; more is a fault of
// growth or a hang. Growth shows in the processor time the step takes, which other
// programs on a shared machine barely change; a hang shows in the wall clock. The
// sanitizers slow everything several times.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 WatchdogCpuMs = 10000;
#else
constexpr qint64 WatchdogCpuMs = 2000;
#endif
// 2000 ms of processor time allow 10000 ms on the wall clock, so a step that waits for a busy
// machine still passes.
constexpr qint64 WatchdogWallMs = WatchdogCpuMs * 5;

qint64 processCpuMs() {
    // Widened before the multiplication, so a long run does not overflow a 32-bit clock_t. The
    // count covers the whole process, not one thread.
    return static_cast<qint64>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

} // namespace

MonkeySession::MonkeySession(MonkeyOptions options) : options_(options) {
    // The registered modules, the strip's events written to the journal on their way.
    registry_ = rt::ComponentRegistry::platform();
    // Copied before registerClass puts the factory below in place: the factory asks this copy for
    // the real strip, while registry_ would lead back to the factory itself.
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
    // Both objects are handed to the window below, so plain pointers are kept now: step() sets the
    // answers and draws through them.
    dialogs_ = dialogs.get();
    random_ = random.get();
    window_ = frmTabTest::create(registry_, std::move(dialogs), std::move(random));
    probe_ = std::make_unique<WindowProbe>(*window_);
    driver_ = std::make_unique<WindowDriver>(*probe_, options.realBoxes);
    checks_ = std::make_unique<WindowChecks>(*probe_, options.ownStripRules);
    QWidget* top = window_->form().window();
    for (int i = 0; i < CommandCount; ++i) {
        auto* button = qobject_cast<QAbstractButton*>(
            window_->form().control(QString::fromLatin1(commandButton(i))).widget());
        // Connected after the runtime: this runs once the command's handler is done.
        QObject::connect(button, &QAbstractButton::clicked, top,
                         [this, i] { journal_.emplace_back(JournalEntry::CommandRan, i); });
    }
    focusWatch_ =
        QObject::connect(qApp, &QApplication::focusChanged, top, [this](QWidget*, QWidget* now) {
            QWidget* strip = probe_->stripWidget();
            // A change to no widget or to another window, such as a message box, leaves
            // focusInside_ as it is, so coming back to the strip from there adds no entry.
            if (!strip || !now || now->window() != strip->window())
                return;
            const bool inside = now == strip || strip->isAncestorOf(now);
            if (inside == focusInside_)
                return;
            focusInside_ = inside;
            journal_.emplace_back(inside ? JournalEntry::FocusIn : JournalEntry::FocusOut);
        });
    // Shown only after the connections are made, so that focus changes of start-up reach the
    // journal for checkStartUp.
    window_->show();
    QApplication::setActiveWindow(top);
    top->activateWindow();
    driver_->settle();
}

// Members go in reverse order of declaration: checks, driver and probe before the window they were
// built on, and the window before the sink that its strip was given.
MonkeySession::~MonkeySession() {
    // The window's controls go one by one; the watch must not look them up meanwhile.
    QObject::disconnect(focusWatch_);
}

std::optional<MonkeyFailure> MonkeySession::checkStartUp() {
    try {
        const WindowSnapshot before = probe_->snapshot();
        // The start-up focus lines, if any, come from the journal like any other.
        check(MonkeyAction(), before, StepReach());
        // check() tests the layout only when the model says it ran, so start-up asks for it
        // outright.
        checks_->layout(before);
    } catch (const Failed& failed) {
        return failed.failure;
    }
    // Growth: many tabs by dispatch, and a long log, before the first step.
    hosting::Dispatch& strip = *probe_->stripObject();
    try {
        for (int i = 0; i < options_.extraTabs; ++i) {
            const QString number = QString::number(i + 1);
            // The image runs from -1 to 5 and round again: i = 0 gives -1, i = 6 gives 5, i = 7
            // gives -1.
            const MirrorTab tab{QStringLiteral("Many ") + number, i % 7 - 1,
                                QStringLiteral("MANY") + number, i};
            strip.call(components::TabStripId::AddTab,
                       {hosting::Variant::text(tab.caption), hosting::Variant::i4(tab.image),
                        hosting::Variant::i2(-1), hosting::Variant::text(tab.key),
                        hosting::Variant::i4(tab.itemData)});
            // Added only once the strip has taken the tab, so an error leaves the model with just
            // the tabs that went in.
            model_.addTab(tab);
        }
    } catch (const hosting::RuntimeError& error) {
        return MonkeyFailure{QStringLiteral("many tabs"), error.description()};
    }
    auto& list = window_->form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    for (int i = 0; i < options_.extraLogLines; ++i)
        list.addItem(WindowModel::earlierLine(i));
    model_.addEarlierLines(options_.extraLogLines);
    return std::nullopt;
}

void MonkeySession::resync() {
    components::TabStrip strip(probe_->stripObject());
    TabMirror tabs;
    // Starts from the model's style, which stays in force when reading the strip throws; tabs read
    // up to then are kept as well.
    StripStyle style = model_.style();
    try {
        const std::int32_t count = strip.TabCount();
        for (std::int32_t i = 1; i <= count; ++i)
            tabs.insert({strip.TabText(i), strip.TabIcon(i), strip.TabKey(i), strip.TabItemData(i)},
                        std::nullopt);
        if (count > 0)
            tabs.select(strip.SelectedTab() - 1);
        style = probe_->reportedStyle();
    } catch (const std::exception&) {
        // The next step's checks report what is still wrong.
    }
    const auto& list = window_->form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    QStringList log;
    for (int i = 0; i < list.listCount(); ++i)
        log << list.list(i);
    model_.takeState(std::move(tabs), style, std::move(log));
}

std::optional<MonkeyFailure> MonkeySession::step(const MonkeyAction& action) {
    ++steps_;
    const WindowSnapshot before = probe_->snapshot();
    // Cleared after the snapshot, so that entries from before the input are not laid to this step.
    journal_.clear();
    dialogs_->setAnswers(action.inputAnswer, action.messageAnswer);
    random_->setDraws(action.draws);
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuAtStart = processCpuMs();
    try {
        const StepReach reach = driver_->perform(action, model_.style().align);
        driver_->settle();
        // Taken before check(), so the checks' own work is not counted. If the input throws, the
        // value of an earlier step stays.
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
        check(action, before, reach);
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

void MonkeySession::check(const MonkeyAction& action, const WindowSnapshot& before,
                          const StepReach& reach) {
    checks_->alive();
    Journal stripEvents;
    for (const JournalEntry& entry : journal_)
        if (entry.kind == JournalEntry::StripEvent)
            stripEvents.push_back(entry);
    // Built before model_.apply, while the model still holds the selection, tab count and
    // alignment the step began with; afterwards a click would be judged against its own result.
    const EventSituation situation{reach.pressLanded,        before.stripFocused,
                                   model_.tabs().selected(), model_.tabs().count(),
                                   model_.style().align,     options_.ownStripRules};
    judgeStripEvents(action, situation, stripEvents);
    const rt::Form& form = window_->form();
    const bool resized =
        action.kind == ActionKind::Resize &&
        (before.scaleWidth != form.scaleWidth() || before.scaleHeight != form.scaleHeight());
    const StepPrediction prediction = model_.apply(journal_, before.frame, resized);
    // After a Rebuild the model takes the style the checks return, so that the comparisons below
    // use the new one.
    if (prediction.rebuildWrote) {
        model_.takeStyle(checks_->rebuiltStyle(*prediction.rebuildWrote, model_.style()));
        checks_->placement(model_.style());
    }
    // apply() is given only the journal, the frame and the resize, so a tab added by dispatch, or
    // its error, is told to the model here, before the strip is compared with it.
    if (action.kind == ActionKind::AddTabByDispatch)
        model_.applyDispatchAdd(dispatchedTab(action), reach.dispatchError);
    model_.logAdded(checks_->log(model_, prediction.lines, steps_));
    checks_->strip(model_, steps_);
    checks_->panels(model_, prediction.lastTabClick);
    if (action.kind == ActionKind::Hover && reach.hovered)
        checks_->hover(reach.hovered, model_.style());
    checks_->flatBoxesFollowButtons();
    // When no layout is predicted, the window is still checked against the snapshot from before
    // the step.
    if (prediction.layoutRan)
        checks_->layout(before);
    else
        checks_->noLayout(before);
}

} // namespace reliability
