/*
 * Makes a FrameWidget under the container's parent widget and hands out that same widget as the
 * inner one.
 */
#include "runtime/control.h"

#include "runtime/frame_widget.h"

namespace rt {

Frame::Frame(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, new FrameWidget(parentFor(form, container))) {}

QWidget* Frame::inner() const {
    return widget();
}

} // namespace rt
