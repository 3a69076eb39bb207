#pragma once

class QAccessibleInterface;

#include "runtime/component_registry.h"
#include "tests/reliability/journal.h"
#include "tests/reliability/monkey_action.h"
#include "tests/reliability/tab_mirror.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class frmTabTest;
class QWidget;

namespace reliability {

class JournalSink;
class MonkeyDialogs;
class MonkeyRandom;

struct MonkeyFailure {
    QString invariant; // short name: the same fault gives the same name
    QString detail;
};

// The tester window with the real strip and image list, shown offscreen, driven one
// user step at a time. After each step it checks what must always hold.
class MonkeySession {
public:
    MonkeySession();
    ~MonkeySession();
    MonkeySession(const MonkeySession&) = delete;
    MonkeySession& operator=(const MonkeySession&) = delete;

    // The start-up state; checked once.
    std::optional<MonkeyFailure> checkStartUp();
    std::optional<MonkeyFailure> step(const MonkeyAction& action);

    int logLineCount() const { return static_cast<int>(log_.size()); }

private:
    struct Style {
        bool multiLine = false, buttons = false, flatButtons = false, flatSeparators = false,
             hotTrack = true;
        int align = 0;
    };
    struct Before {
        float strip[4];
        float panels[2][4];
        int boxes[5];
        int align;
        float scale[2];
    };

    Before snapshot() const;
    void perform(const MonkeyAction& action);
    void clickTab(const MonkeyAction& action);
    void settle();
    void check(const MonkeyAction& action, const Before& before);
    bool interpretCommand(int command, const Journal& pending, const MonkeyAction& action,
                          const Before& before);
    void checkLog(const QStringList& expected);
    void checkStrip();
    void checkLayout(const Before& before);
    void checkBoxes();
    void followRefusedStyles();
    void checkStyleShown();
    QWidget* stripWidget() const;
    QAccessibleInterface* tabList() const;
    std::vector<QAccessibleInterface*> pageTabs() const;

    Journal journal_;
    std::unique_ptr<JournalSink> sink_;
    rt::ComponentRegistry registry_;
    MonkeyDialogs* dialogs_ = nullptr;
    MonkeyRandom* random_ = nullptr;
    std::unique_ptr<frmTabTest> window_;
    TabMirror mirror_ = TabMirror::startUp();
    Style style_;
    QStringList log_;
    bool focusInside_ = false;
    QMetaObject::Connection focusWatch_;
    std::optional<int> clickedTabAtPoint_; // 0-based, when one tab lies under the click
    int steps_ = 0;
};

} // namespace reliability
