#pragma once

#include "runtime/form_description.h"

#include <iterator>

namespace testing {

// The tester window as designed, typed in by hand and never derived from the
// description the program builds its window from: a slip in either shows as a
// difference between the two.
struct DesignedControl {
    const char* name;
    rt::ControlKind kind;
    const char* container;
    // Twips in the container's scale; the image list has no place.
    double left, top, width, height;
    const char* caption; // '&' before the access key; "" for none
    int tabOrder;        // -1: none
    bool visible, enabled;
    const char* font; // family, always at 8.25 pt, weight 400
};

using K = rt::ControlKind;

// clang-format off
inline constexpr DesignedControl DesignedControls[] = {
//   name                 kind              in             left   top   width  height caption             tab visible enabled font
    {"picTestCtrl",       K::Panel,         "frmTabTest",  1080,  600,  4635,  3615,  "",                  2, false, true,  "Tahoma"},
    {"fraStyle",          K::Frame,         "picTestCtrl",   60,  780,  3795,  1995,  "&Style",            7, true,  true,  "Tahoma"},
    {"cmdRebuild",        K::CommandButton, "fraStyle",    2460,  180,  1215,   375,  "&Rebuild it...",   15, true,  true,  "Tahoma"},
    {"cboAlign",          K::DropDownList,  "fraStyle",     660, 1500,  1575,   315,  "",                 14, true,  true,  "Tahoma"},
    {"chkFlatButtons",    K::CheckBox,      "fraStyle",     360,  960,  1455,   255,  "&Flat Buttons",    12, true,  false, "Tahoma"},
    {"chkFlatSeparators", K::CheckBox,      "fraStyle",     360,  720,  1455,   255,  "&Flat Separators", 11, true,  false, "Tahoma"},
    {"chkHotTrack",       K::CheckBox,      "fraStyle",     120, 1260,  2955,   255,  "&Hot Track",       10, true,  true,  "Tahoma"},
    {"chkButtons",        K::CheckBox,      "fraStyle",     120,  480,  1155,   255,  "&Buttons",          9, true,  true,  "Tahoma"},
    {"chkMultiLine",      K::CheckBox,      "fraStyle",     120,  240,  2955,   255,  "&Multi Line",       8, true,  true,  "Tahoma"},
    {"lblAlign",          K::Label,         "fraStyle",     120, 1560,   495,   195,  "Align:",           13, true,  true,  "Tahoma"},
    {"cmdRemoveAll",      K::CommandButton, "picTestCtrl", 1200,  420,  1095,   315,  "Remove A&ll",       6, true,  true,  "Tahoma"},
    {"cmdRemoveTab",      K::CommandButton, "picTestCtrl", 1200,   60,  1095,   315,  "&Remove Tab",       5, true,  true,  "Tahoma"},
    {"cmdAddTab",         K::CommandButton, "picTestCtrl",   60,   60,  1095,   315,  "&Add Tab",          4, true,  true,  "Tahoma"},
    {"cmdInsertTab",      K::CommandButton, "picTestCtrl",   60,  420,  1095,   315,  "&Insert Tab",       3, true,  true,  "Tahoma"},
    {"ilsIcons",          K::Component,     "frmTabTest",     0,    0,     0,     0,  "",                 -1, true,  true,  ""},
    {"picTab",            K::Panel,         "frmTabTest",   900, 3900,  1035,   735,  "",                  0, true,  true,  "MS Sans Serif"},
    {"lstInfo",           K::ListBox,       "picTab",        60,   60,   915,   450,  "",                  1, true,  true,  "MS Sans Serif"},
    {"tabTest",           K::Component,     "frmTabTest",   120,  120,  6135,  3315,  "",                 16, true,  true,  "Tahoma"},
};
// clang-format on

inline constexpr int DesignedControlCount = int(std::size(DesignedControls));

} // namespace testing
