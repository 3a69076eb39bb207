/*
 * Runs a panel control on a PanelWidget. The border style is kept here to work out the inner size
 * and passed on to the widget, whose surface is laid out again when the size changes.
 */
#include "runtime/control.h"

#include "hosting/runtime_error.h"
#include "runtime/form.h"
#include "runtime/panel_widget.h"
#include "runtime/twips.h"

#include <algorithm>

namespace rt {

namespace {
constexpr float borderTwips = 15; // one pixel on each side
}

Panel::Panel(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, new PanelWidget(parentFor(form, container))) {
    static_cast<PanelWidget*>(widget())->layoutSurface();
}

void Panel::setBorderStyle(int style) {
    // Checked first, so a refused value leaves the old border in place.
    if (style != 0 && style != 1)
        throw hosting::RuntimeError(QStringLiteral("Invalid property value"));
    borderStyle_ = style;
    static_cast<PanelWidget*>(widget())->setBorder(style == 1);
}

float Panel::scaleWidth() const {
    // With a border, a width of 100 leaves 70, and a width of 20 gives 0 instead of -10.
    return std::max(0.0f, width() - (borderStyle_ ? 2 * borderTwips : 0));
}

float Panel::scaleHeight() const {
    return std::max(0.0f, height() - (borderStyle_ ? 2 * borderTwips : 0));
}

QWidget* Panel::inner() const {
    return static_cast<PanelWidget*>(widget())->surface();
}

void Panel::sizeChanged() {
    // Laid out before the resize event is delivered, so its handler does not run against the old
    // layout.
    static_cast<PanelWidget*>(widget())->layoutSurface();
    if (resize_)
        form().deliver(resize_);
}

} // namespace rt
