#pragma once

#include "runtime/component_registry.h"
#include "runtime/control.h"
#include "runtime/dialogs.h"
#include "runtime/form_description.h"
#include "runtime/hosted_component.h"
#include "runtime/random_source.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace rt {

// A window built from its description, with its controls and hosted components.
// Everything runs on the GUI thread, one event at a time.
class Form {
public:
    // Builds the window hidden, every control at its stored place and state and every
    // component created from its stored settings. Throws RuntimeError naming the
    // control and the fault when a component cannot be created; nothing is left over.
    // Null dialogs or random source: the Qt boxes and the default generator.
    static std::unique_ptr<Form> create(const FormDescription& description,
                                        const ComponentRegistry& registry,
                                        std::unique_ptr<Dialogs> dialogs = nullptr,
                                        std::unique_ptr<RandomSource> random = nullptr);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const;
    QWidget* window() const;
    const QString& applicationTitle() const;

    // The client area, in twips.
    float scaleWidth() const;
    float scaleHeight() const;
    // Resizes the client area, in twips (the user's drag, for tests and tools).
    void resizeClient(float width, float height);

    // The load event, raised once before the window is first shown.
    void onLoad(Handler handler);
    // The resize event, raised on the first showing and on every change of size.
    void onResize(Handler handler);
    // Raises load the first time, then shows the window and gives the first focus.
    void show();

    // Throws RuntimeError when there is no such control or it is of another kind.
    Control& control(const QString& name) const;
    template <typename T> T& control(const QString& name) const {
        auto* typed = dynamic_cast<T*>(&control(name));
        if (!typed)
            throwWrongKind(name);
        return *typed;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const;

    // The boxes, one open at a time.
    Dialogs& dialogs() const;
    void setDialogs(std::unique_ptr<Dialogs> dialogs);
    RandomSource& random() const;
    void setRandom(std::unique_ptr<RandomSource> random);

    // Runs an event handler the way the runtime runs every one: whatever escapes it is
    // shown in an error box with its description, after any box that is open has
    // closed, and the program goes on.
    void deliver(const Handler& handler) const;

private:
    Form();
    [[noreturn]] static void throwWrongKind(const QString& name);
    void build(const FormDescription& description, const ComponentRegistry& registry);
    void buildWindow(const FormDescription& description);
    void orderTabStops(const FormDescription& description);
    void windowResized();
    void giveFirstFocus();

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace rt
