#pragma once

#include "hosting/component.h"
#include "hosting/font_object.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace rt {

enum class ControlKind {
    Panel, // picture box: a container with its own twip scale and a border
    Frame, // captioned group; never takes the focus
    CommandButton,
    CheckBox,
    DropDownList, // list-only combo box: no typing
    Label,        // never takes the focus
    ListBox,      // no integral height
    Component,    // hosted component; visible when it has a widget
};

// One control of a window's description. Lengths are twips in the container's scale.
struct ControlDescription {
    QString name;
    ControlKind kind = ControlKind::Label;
    QString container; // empty: the window itself
    double left = 0, top = 0, width = 0, height = 0;
    QString caption;        // '&' marks the access key
    QString accessibleName; // for a control without a caption
    int tabIndex = -1;      // place in the keyboard order; -1: none
    bool visible = true;
    bool enabled = true;
    std::optional<hosting::FontDescription> font; // none: the container's font
    // Components only:
    QString progId;
    hosting::StoredSettings storedSettings;
};

// A window as designed. The controls come in the order of the description, which is
// also the stacking order: an earlier control lies in front of a later one in the
// same container.
struct FormDescription {
    QString name;
    QString caption;
    // The title of the message and input boxes the window opens.
    QString applicationTitle;
    // The client area on the screen, in twips.
    double left = 0, top = 0, width = 0, height = 0;
    hosting::FontDescription font;
    std::function<QIcon()> icon; // may be empty
    std::vector<ControlDescription> controls;
};

} // namespace rt
