#pragma once

#include "hosting/component.h"
#include "runtime/control.h"

#include <QMetaObject>

#include <functional>
#include <memory>
#include <span>

namespace rt {

class ComponentRegistry;

using ComponentEventHandler = std::function<void(std::span<const hosting::Variant>)>;

// A hosted component. A visible one (with a widget) is placed like any control and
// answers the container members itself (see container_members.h); the window raises
// GotFocus and LostFocus for it as the focus enters and leaves its widget.
class HostedComponent final : public Control {
public:
    HostedComponent(Form& form, const ControlDescription& description, Control* container,
                    const ComponentRegistry& registry);
    ~HostedComponent() override;

    // What the window's procedures call: for a visible component the extender, which
    // answers the container members and passes every other member to the component;
    // for one without a widget, the component itself.
    std::shared_ptr<hosting::Dispatch> object() const { return object_; }
    std::shared_ptr<hosting::Component> component() const { return component_; }
    // Runs the handler for the component's event (or a container event) with its
    // arguments; an error escaping it is handled as for every event handler.
    void onEvent(hosting::DispId event, ComponentEventHandler handler);

    // Deletes the component before the window's widgets go.
    void release();

private:
    class Extender;
    class Sink;
    void focusMoved(QWidget* now);

    std::unique_ptr<Sink> sink_;
    std::shared_ptr<hosting::Component> component_;
    std::shared_ptr<hosting::Dispatch> object_;
    std::shared_ptr<Extender> extender_;
    QMetaObject::Connection focusWatch_;
    bool hasFocus_ = false;
};

} // namespace rt
