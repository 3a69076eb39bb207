#pragma once

namespace controls {

// Which edge of the strip the tabs stand on. The values are those of the Align member.
enum class TabAlign { Top = 0, Left = 1, Bottom = 2, Right = 3 };

inline bool isVertical(TabAlign align) {
    return align == TabAlign::Left || align == TabAlign::Right;
}

// The look and arrangement of the tabs, as the style members set it.
struct TabStyle {
    bool multiLine = false;
    bool buttons = false;
    bool flatButtons = false;
    bool flatSeparators = false;
    bool hotTrack = false;
    TabAlign align = TabAlign::Top;

    // The flat looks only mean something on top of the one they refine.
    bool drawsFlatButtons() const { return buttons && flatButtons; }
    bool drawsSeparators() const { return drawsFlatButtons() && flatSeparators; }

    bool operator==(const TabStyle&) const = default;
};

} // namespace controls
