#pragma once

#include "runtime/component_registry.h"
#include "tests/reliability/journal.h"
#include "tests/reliability/monkey_action.h"
#include "tests/reliability/monkey_failure.h"
#include "tests/reliability/window_model.h"

#include <QObject>

#include <memory>
#include <optional>

class frmTabTest;

namespace reliability {

class JournalSink;
class MonkeyDialogs;
class MonkeyRandom;
class WindowChecks;
class WindowDriver;
class WindowProbe;
struct StepReach;
struct WindowSnapshot;

// How a session starts, beyond the window's own start-up.
struct MonkeyOptions {
    bool platformRandom = false; // the default generator instead of the steps' draws
    bool realBoxes = false;      // the runtime's Qt boxes, answered through their loops
    int extraTabs = 0;           // added by dispatch before the first step
    int extraLogLines = 0;       // put into the event log before the first step
    // Our strip's own rules beyond the contract: where the keys move the selection, a
    // click on the selected tab raising its events again, and hot tracking shown to
    // assistive technology. Off for another strip, whose rules
    // for these are its own; the contract's invariants hold for both.
    bool ownStripRules = true;
};

// The tester window with the real strip and image list, shown offscreen, driven one
// user step at a time. After each step it checks what must always hold, and what must
// not happen, against its model of the window.
class MonkeySession {
public:
    explicit MonkeySession(MonkeyOptions options = {});
    ~MonkeySession();
    MonkeySession(const MonkeySession&) = delete;
    MonkeySession& operator=(const MonkeySession&) = delete;

    // The start-up state; checked once.
    std::optional<MonkeyFailure> checkStartUp();
    std::optional<MonkeyFailure> step(const MonkeyAction& action);
    // After a failure: takes the window's state as the model's, so the run can go on.
    void resync();

    int logLineCount() const { return model_.logLineCount(); }
    // The processor time the last step's input and the window's answer took, in
    // milliseconds.
    qint64 lastStepMs() const { return lastStepMs_; }

private:
    void check(const MonkeyAction& action, const WindowSnapshot& before, const StepReach& reach);

    MonkeyOptions options_;
    Journal journal_;
    std::unique_ptr<JournalSink> sink_;
    rt::ComponentRegistry registry_;
    MonkeyDialogs* dialogs_ = nullptr;
    MonkeyRandom* random_ = nullptr;
    std::unique_ptr<frmTabTest> window_;
    std::unique_ptr<WindowProbe> probe_;
    std::unique_ptr<WindowDriver> driver_;
    std::unique_ptr<WindowChecks> checks_;
    WindowModel model_;
    bool focusInside_ = false;
    QMetaObject::Connection focusWatch_;
    int steps_ = 0;
    qint64 lastStepMs_ = 0;
};

} // namespace reliability
