#pragma once

#include "runtime/component_registry.h"
#include "tests/reliability/journal.h"
#include "tests/reliability/monkey_action.h"
#include "tests/reliability/tab_mirror.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class frmTabTest;
class QAccessibleInterface;
class QWidget;

namespace reliability {

class JournalSink;
class MonkeyDialogs;
class MonkeyRandom;

struct MonkeyFailure {
    QString invariant; // short name: the same fault gives the same name
    QString detail;

    // The same failure instance: the same invariant, and a detail that differs at most
    // in its numbers.
    bool sameAs(const MonkeyFailure& other) const;
};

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
// not happen, against its own model of the window.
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

    int logLineCount() const { return baseLogLines_ + static_cast<int>(log_.size()); }
    // The processor time the last step's input and the window's answer took, in
    // milliseconds.
    qint64 lastStepMs() const { return lastStepMs_; }

private:
    struct Style {
        bool multiLine = false, buttons = false, flatButtons = false, flatSeparators = false,
             hotTrack = true;
        int align = 0;
        bool operator==(const Style&) const = default;
    };
    struct Place {
        float left = 0, top = 0, width = 0, height = 0;
        bool operator==(const Place&) const = default;
    };
    struct Boxes {
        int multiLine = 0, buttons = 0, flatSeparators = 0, flatButtons = 0, hotTrack = 0;
    };
    struct Before {
        Place strip, picTab, picTestCtrl, lstInfo;
        Boxes boxes;
        int align = 0;
        float scaleWidth = 0, scaleHeight = 0;
        std::optional<int> selected;
        bool stripFocused = false;
    };

    Before snapshot() const;
    void perform(const MonkeyAction& action);
    void clickTab(const MonkeyAction& action);
    void hoverTab(const MonkeyAction& action);
    void pressScrollArrows(const MonkeyAction& action);
    void addTabByDispatch(const MonkeyAction& action);
    // The point a user would aim at on the tab, scrolling it into view with the wheel
    // first when it lies outside; none when it cannot be reached.
    std::optional<QPoint> reachTab(int index, int spot);
    void settle();
    void check(const MonkeyAction& action, const Before& before);
    void checkStripEvents(const MonkeyAction& action, const Before& before, const Journal& events);
    bool interpretCommand(int command, const Journal& pending, const Before& before);
    void checkLog(const QStringList& expected);
    void checkStrip();
    void checkLayout(const Before& before);
    void checkNoLayout(const Before& before);
    void checkBoxes();
    void checkRebuild(const Style& written);
    void checkHover(std::optional<int> under);
    Style reportedStyle() const;
    QWidget* stripWidget() const;
    std::shared_ptr<hosting::Dispatch> stripObject() const;
    QAccessibleInterface* tabList() const;
    std::vector<QAccessibleInterface*> pageTabs() const;
    QRect localRect(QAccessibleInterface* tab) const; // in the strip's own coordinates
    // The widget a press at the strip's point reaches, if it is the strip's own.
    QWidget* widgetAt(QPoint point, bool buttonsToo) const;
    Place placeOf(const char* control) const;
    QString expectedLine(int index) const;

    MonkeyOptions options_;
    Journal journal_;
    std::unique_ptr<JournalSink> sink_;
    rt::ComponentRegistry registry_;
    MonkeyDialogs* dialogs_ = nullptr;
    MonkeyRandom* random_ = nullptr;
    std::unique_ptr<frmTabTest> window_;
    TabMirror mirror_ = TabMirror::startUp();
    Style style_;
    QStringList log_;      // the lines since the session began
    int baseAt_ = 0;       // where the lines put in before the first step begin
    int baseLogLines_ = 0; // and how many they are
    bool focusInside_ = false;
    QMetaObject::Connection focusWatch_;
    std::optional<QString> dispatchError_; // what the last AddTab by dispatch raised
    std::optional<int> hoveredAt_;         // the tab under the pointer after a hover
    int clicks_ = 0;                       // presses that landed on a tab this step
    int steps_ = 0;
    qint64 lastStepMs_ = 0;
};

} // namespace reliability
