#pragma once

#include <QString>

#include <array>
#include <optional>

namespace reliability {

enum class ActionKind {
    ClickTab,         // tab (modulo the count), spot, right button or not
    Command,          // which command
    ToggleBox,        // which check box, by the mouse
    ChangeAlign,      // up or down in the alignment list, by the keyboard
    Key,              // one key press to whatever has the focus
    AccessKey,        // Alt + letter
    Resize,           // client size in twips
    Hover,            // the pointer moves onto a tab (modulo the count)
    Wheel,            // notches of the wheel over the strip, signed
    DoubleClick,      // on a tab (modulo the count)
    Drag,             // pressed on one tab (a), released on another (b)
    AddTabByDispatch, // a script calls AddTab: caption (a) and key (b) from hostileTabTexts()
    ScrollArrow,      // a click (a = 0) or a hold (a = 1) past the last tab in view, where
                      // the scroll arrows are; nearer the end (b = 0) or further in
};

enum class Command { AddTab, InsertTab, RemoveTab, RemoveAll, Rebuild };
constexpr int CommandCount = 5;
// The window's button for the command, and the style frame's check box, by number.
const char* commandButton(int command);
const char* styleBox(int box);
enum class Spot { Centre, LeftEdge, RightEdge, TopEdge, BottomEdge };

// One user step. Every answer and draw the step may need travels with it, so a step
// means the same thing in any shortened list.
struct MonkeyAction {
    ActionKind kind = ActionKind::Key;
    int a = 0; // tab, command, box, direction, key code, letter, width, notches, caption
    int b = 0; // spot, height, drop tab, key
    bool rightButton = false;
    bool viaMouse = false;              // commands: by the mouse when the button shows
    std::optional<QString> inputAnswer; // none: OK on the offered text
    int messageAnswer = 1;
    std::array<float, 2> draws{0.5f, 0.5f};

    QString describe() const;
};

} // namespace reliability
