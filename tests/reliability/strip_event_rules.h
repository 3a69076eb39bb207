#pragma once

#include "tests/reliability/journal.h"
#include "tests/reliability/monkey_action.h"

#include <optional>

namespace reliability {

// How a step began, as far as the strip's events depend on it.
struct EventSituation {
    bool pressLanded = false;    // a press of the step landed on a tab
    bool stripFocused = false;   // the strip had the focus
    std::optional<int> selected; // the selected tab, from 0
    int tabCount = 0;
    int align = 0; // as the strip reported it at the last Rebuild
    // Our strip's own rules, beyond the contract: where the keys move the selection and
    // a click on the selected tab raising its events again.
    bool ownStripRules = true;
};

// Fails when the strip's events in the step are not those the step can cause: a left
// press gives one BeforeClick and TabClick pair of a tab in range, a right click its
// own event and nothing else, a key the move its rules give, and every other step none.
void judgeStripEvents(const MonkeyAction& action, const EventSituation& situation,
                      const Journal& events);

} // namespace reliability
