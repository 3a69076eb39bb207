/*
 * Judges the events the strip raised in one step against what that step can cause. The events are
 * first read as pairs of BeforeClick and TabClick, then the kind of action decides how many pairs
 * fit, and keyTarget works out which tab a key should reach. A mismatch ends in fail() with the
 * raised events as text. Without ownStripRules the checks on clicks and keys are looser.
 */
#include "tests/reliability/strip_event_rules.h"

#include "components/tab_strip.h"
#include "tests/reliability/monkey_failure.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace reliability {

namespace {

// The tab a key moves the selection to, by the strip's keyboard rules as its users know
// them: arrows along the tabs' edge, Home, End, Ctrl+Tab round.
std::optional<int> keyTarget(int key, bool control, int count, int current, int align) {
    // Without tabs there is nothing to move to, and the remainders below would divide by zero.
    if (count == 0)
        return std::nullopt;
    const bool vertical = align == 1 || align == 3;
    const int previous = std::max(current - 1, 0);
    const int next = std::min(current + 1, count - 1);
    switch (key) {
    case Qt::Key_Tab:
        return control ? std::optional<int>((current + 1) % count) : std::nullopt;
    case Qt::Key_Backtab:
        // Adding count keeps the remainder from going negative: with 3 tabs, tab 0 goes back to (0
        // + 3 - 1) % 3 = 2.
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

} // namespace

void judgeStripEvents(const MonkeyAction& action, const EventSituation& situation,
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
        // -1 marks events that do not form pairs, and no case that looks at pairs accepts it; 0
        // means that nothing was raised.
        if (events.size() % 2 != 0)
            return -1;
        for (std::size_t i = 0; i < events.size(); i += 2) {
            const JournalEntry& before = events[i];
            const JournalEntry& click = events[i + 1];
            if (before.number != components::TabStripEvent::BeforeClick ||
                click.number != components::TabStripEvent::TabClick || before.tab != click.tab ||
                click.tab < 1 || click.tab > situation.tabCount)
                return -1;
        }
        return int(events.size() / 2);
    }();
    const bool leftPress = situation.pressLanded && !action.rightButton;
    // Another strip may raise nothing for a click on the tab already selected.
    const auto clickPairsFit = [&] {
        // With our own rules a landed left press must give exactly one pair; another strip may
        // also give none.
        const int most = leftPress ? 1 : 0;
        return situation.ownStripRules ? pairs == most : pairs >= 0 && pairs <= most;
    };
    switch (action.kind) {
    case ActionKind::ClickTab:
        if (action.rightButton) {
            // A right click raises its own event and selects nothing.
            const bool one = !situation.pressLanded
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
        // A landed left double click may raise one pair or two, and on another strip none; a right
        // or missed one must raise no event.
        const int least = situation.ownStripRules ? 1 : 0;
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
        // A negative a stands for the key with Ctrl. With no tab selected the move is worked out
        // from tab 0, and without the focus no target is set.
        if (situation.stripFocused)
            target = keyTarget(std::abs(action.a), action.a < 0, situation.tabCount,
                               situation.selected.value_or(0), situation.align);
        // A key that leads to the tab already selected, such as Home or Left on tab 0, is no move,
        // so our strip must raise nothing.
        if (target == situation.selected)
            target.reset();
        // Events number tabs from 1: a move to target 2 must raise its pair with tab 3. Another
        // strip may move to a tab of its own choice, but with one pair at most.
        const bool expected = !situation.ownStripRules ? pairs == 0 || pairs == 1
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

} // namespace reliability
