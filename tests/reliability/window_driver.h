#pragma once

#include "tests/reliability/monkey_action.h"
#include "tests/reliability/tab_mirror.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace reliability {

class WindowProbe;

// What a step reached, for judging the window's answer.
struct StepReach {
    bool pressLanded = false;             // a press landed on a tab
    std::optional<int> hovered;           // the one tab under the pointer after a hover
    std::optional<QString> dispatchError; // what an AddTab by dispatch raised
};

// The tab an AddTabByDispatch step hands the strip.
MirrorTab dispatchedTab(const MonkeyAction& action);

// Performs user steps on the real window as a user would: only what shows and lies
// under the pointer is reached, and a tab out of view is first scrolled to.
class WindowDriver {
public:
    WindowDriver(const WindowProbe& probe, bool realBoxes) : probe_(probe), realBoxes_(realBoxes) {}

    // `align` is the edge the strip reported at the last Rebuild, where its scroll
    // arrows stand.
    StepReach perform(const MonkeyAction& action, int align);
    // Lets the window finish answering: pending events, a button's press animation, the
    // focus back after a real box.
    void settle();

private:
    void clickTab(const MonkeyAction& action, StepReach& reach);
    void hoverTab(const MonkeyAction& action, StepReach& reach);
    void pressScrollArrows(const MonkeyAction& action, int align);
    void addTabByDispatch(const MonkeyAction& action, StepReach& reach);
    // The point a user would aim at on the tab, scrolling it into view with the wheel
    // first when it lies outside; none when it cannot be reached.
    std::optional<QPoint> reachTab(int index, int spot);

    const WindowProbe& probe_;
    bool realBoxes_;
};

} // namespace reliability
