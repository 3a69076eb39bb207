/*
 * Puts a step into words for reports and maps command and box numbers to names. describe() words
 * the kind with its operands first, then appends the answers and draws the step carries, whatever
 * its kind. The name lookups index their tables unchecked, so a number must lie in 0 to 4, and the
 * command and spot tables must follow the order of Command and Spot.
 */
#include "tests/reliability/monkey_action.h"

#include "tests/reliability/hostile_corpus.h"

#include <QKeySequence>

#include <cstdlib>

namespace reliability {

namespace {

const char* commandName(int command) {
    static const char* names[] = {"Add Tab", "Insert Tab", "Remove Tab", "Remove All", "Rebuild"};
    return names[command];
}

// Must keep the order of styleBox(), or a report would name another box than the number selects.
const char* boxName(int box) {
    static const char* names[] = {"MultiLine", "Buttons", "FlatSeparators", "FlatButtons",
                                  "HotTrack"};
    return names[box];
}

const char* spotName(int spot) {
    static const char* names[] = {"centre", "left edge", "right edge", "top edge", "bottom edge"};
    return names[spot];
}

} // namespace

const char* commandButton(int command) {
    static const char* names[] = {"cmdAddTab", "cmdInsertTab", "cmdRemoveTab", "cmdRemoveAll",
                                  "cmdRebuild"};
    return names[command];
}

const char* styleBox(int box) {
    static const char* names[] = {"chkMultiLine", "chkButtons", "chkFlatSeparators",
                                  "chkFlatButtons", "chkHotTrack"};
    return names[box];
}

QString MonkeyAction::describe() const {
    QString text;
    switch (kind) {
    case ActionKind::ClickTab:
        // Adding 1 counts tabs from one, so a = 0 prints #1. The operand is printed unreduced,
        // since the strip's tab count is not known here.
        text = QStringLiteral("%1 click on tab #%2 (mod count) at its %3")
                   .arg(rightButton ? QStringLiteral("right") : QStringLiteral("left"))
                   .arg(a + 1)
                   .arg(QLatin1String(spotName(b)));
        break;
    case ActionKind::Command:
        text = QStringLiteral("%1 (%2)").arg(QLatin1String(commandName(a)),
                                             viaMouse ? QStringLiteral("mouse")
                                                      : QStringLiteral("click()"));
        break;
    case ActionKind::ToggleBox:
        text = QStringLiteral("click the %1 box").arg(QLatin1String(boxName(a)));
        break;
    case ActionKind::ChangeAlign:
        text =
            a > 0 ? QStringLiteral("alignment list: Down") : QStringLiteral("alignment list: Up");
        break;
    case ActionKind::Key: {
        // The sign carries the modifier: -Qt::Key_Tab prints as Ctrl+Tab, and abs() gives back the
        // key itself.
        const bool control = a < 0;
        text = QStringLiteral("key %1%2")
                   .arg(control ? QStringLiteral("Ctrl+") : QString(),
                        QKeySequence(std::abs(a)).toString());
        break;
    }
    case ActionKind::AccessKey:
        // a is a character code here, so 105 prints as Alt+i.
        text = QStringLiteral("Alt+%1").arg(QChar(a));
        break;
    case ActionKind::Resize:
        text = QStringLiteral("resize the client area to %1 x %2 twips").arg(a).arg(b);
        break;
    case ActionKind::Hover:
        text = QStringLiteral("pointer onto tab #%1 (mod count)").arg(a + 1);
        break;
    case ActionKind::Wheel:
        text = QStringLiteral("wheel %1 notches over the strip").arg(a);
        break;
    case ActionKind::DoubleClick:
        text = QStringLiteral("double click on tab #%1 (mod count)").arg(a + 1);
        break;
    case ActionKind::Drag:
        text = QStringLiteral("drag from tab #%1 to tab #%2 (mod count)").arg(a + 1).arg(b + 1);
        break;
    case ActionKind::ScrollArrow:
        text = QStringLiteral("%1 on the scroll arrows, %2")
                   .arg(a ? QStringLiteral("hold") : QStringLiteral("click"),
                        b ? QStringLiteral("further in") : QStringLiteral("at the end"));
        break;
    case ActionKind::AddTabByDispatch:
        // Both texts go into one arg() call, which does not substitute again inside what it
        // inserted. Some captions hold place markers: with a = 0 and b = 11, chained calls would
        // put the key "2" into the caption "%1" and leave %2 unfilled.
        text = QStringLiteral("AddTab by dispatch: caption %1, key %2")
                   .arg(shownAnswer(hostileTabTexts()[std::size_t(a)]),
                        shownAnswer(hostileTabTexts()[std::size_t(b)]));
        break;
    }
    // Formatted on its own before it is appended, so markers in a caption above stay untouched.
    // Nine significant digits tell any two floats apart; with six, the largest draw below 1 would
    // print as 1.
    text += QStringLiteral("; input answer %1, message answer %2, draws %3, %4")
                .arg(inputAnswer ? shownAnswer(*inputAnswer) : QStringLiteral("<OK>"),
                     QString::number(messageAnswer), QString::number(double(draws[0]), 'g', 9),
                     QString::number(double(draws[1]), 'g', 9));
    return text;
}

} // namespace reliability
