#include "runtime/form.h"

#include "hosting/runtime_error.h"
#include "runtime/default_random_source.h"
#include "runtime/form_window.h"
#include "runtime/one_box_at_a_time.h"
#include "runtime/qt_dialogs.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QHash>

#include <algorithm>

namespace rt {

struct Form::State {
    QString name;
    QString applicationTitle;
    std::unique_ptr<FormWindow> window;
    std::vector<std::unique_ptr<Control>> controls;
    QHash<QString, Control*> byName;
    std::vector<Control*> tabStops; // in tab order
    std::unique_ptr<OneBoxAtATime> dialogs;
    std::unique_ptr<RandomSource> random;
    Handler load;
    Handler resize;
    bool loaded = false;
    bool shown = false;
    QSize lastSize;
    bool ending = false;
};

Form::Form() : state_(std::make_unique<State>()) {}

Form::~Form() {
    // Nothing is raised into the window's code while it comes apart.
    state_->ending = true;
    for (const auto& control : state_->controls)
        if (auto* hosted = dynamic_cast<HostedComponent*>(control.get()))
            hosted->release();
    // Contents before their containers: the reverse of the order they were built in.
    while (!state_->controls.empty())
        state_->controls.pop_back();
    state_->dialogs.reset();
    state_->window.reset();
}

std::unique_ptr<Form> Form::create(const FormDescription& description,
                                   const ComponentRegistry& registry,
                                   std::unique_ptr<Dialogs> dialogs,
                                   std::unique_ptr<RandomSource> random) {
    std::unique_ptr<Form> form(new Form());
    form->buildWindow(description);
    form->setDialogs(std::move(dialogs));
    form->setRandom(std::move(random));
    form->build(description, registry);
    return form;
}

void Form::buildWindow(const FormDescription& description) {
    State& s = *state_;
    s.name = description.name;
    s.applicationTitle = description.applicationTitle;
    s.window = std::make_unique<FormWindow>();
    QWidget* window = s.window.get();
    window->setObjectName(description.name);
    window->setWindowTitle(description.caption);
    window->setFont(hosting::toQFont(description.font));
    if (description.icon)
        window->setWindowIcon(description.icon());
    // The geometry of a top-level widget is its client area; giving it places the
    // window there instead of where the system would choose.
    window->setGeometry(twipsToPixels(description.left), twipsToPixels(description.top),
                        std::max(1, twipsToPixels(description.width)),
                        std::max(1, twipsToPixels(description.height)));
    window->setWindowState(Qt::WindowNoState);
    s.window->onResized([this] { windowResized(); });
}

void Form::build(const FormDescription& description, const ComponentRegistry& registry) {
    State& s = *state_;
    for (const ControlDescription& d : description.controls) {
        if (s.byName.contains(d.name))
            throw hosting::RuntimeError(
                QStringLiteral("There are two controls named '%1'").arg(d.name));
        Control* container = nullptr;
        if (!d.container.isEmpty()) {
            container = s.byName.value(d.container);
            if (!container)
                throw hosting::RuntimeError(
                    QStringLiteral("The container '%1' of '%2' comes later or "
                                   "does not exist")
                        .arg(d.container, d.name));
        }
        std::unique_ptr<Control> control;
        switch (d.kind) {
        case ControlKind::Panel:
            control = std::make_unique<Panel>(*this, d, container);
            break;
        case ControlKind::Frame:
            control = std::make_unique<Frame>(*this, d, container);
            break;
        case ControlKind::CommandButton:
            control = std::make_unique<CommandButton>(*this, d, container);
            break;
        case ControlKind::CheckBox:
            control = std::make_unique<CheckBox>(*this, d, container);
            break;
        case ControlKind::DropDownList:
            control = std::make_unique<DropDownList>(*this, d, container);
            break;
        case ControlKind::Label:
            control = std::make_unique<Label>(*this, d, container);
            break;
        case ControlKind::ListBox:
            control = std::make_unique<ListBox>(*this, d, container);
            break;
        case ControlKind::Component:
            try {
                control = std::make_unique<HostedComponent>(*this, d, container, registry);
            } catch (...) {
                // The registry's text names the ProgID, the module and the cause. A
                // factory that threw anything else, not a described error, used to end
                // the program at start-up.
                throw hosting::RuntimeError(d.name + QStringLiteral(": ") +
                                            hosting::currentErrorDescription());
            }
            break;
        }
        s.byName.insert(d.name, control.get());
        s.controls.push_back(std::move(control));
    }
    // raise() puts a widget in front of its siblings, so raising from the last to the
    // first leaves the earliest in front.
    for (auto it = s.controls.rbegin(); it != s.controls.rend(); ++it)
        if (QWidget* widget = (*it)->widget())
            widget->raise();
    orderTabStops(description);
}

void Form::orderTabStops(const FormDescription& description) {
    State& s = *state_;
    std::vector<std::pair<int, Control*>> stops;
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        Control* control = s.controls[i].get();
        const QWidget* widget = control->widget();
        if (description.controls[i].tabIndex >= 0 && widget &&
            (widget->focusPolicy() & Qt::TabFocus))
            stops.emplace_back(description.controls[i].tabIndex, control);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& stop : stops)
        s.tabStops.push_back(stop.second);
    // Qt passes over hidden and disabled widgets by itself, and with them everything
    // inside a hidden panel.
    for (std::size_t i = 1; i < s.tabStops.size(); ++i)
        QWidget::setTabOrder(s.tabStops[i - 1]->widget(), s.tabStops[i]->widget());

    // Qt hands a key used twice to its owners in the order their mnemonics were taken.
    // Taking them again in tab order makes the key go round in that order.
    std::vector<std::pair<int, Control*>> captioned;
    for (std::size_t i = 0; i < description.controls.size(); ++i)
        if (description.controls[i].caption.contains(QLatin1Char('&')))
            captioned.emplace_back(description.controls[i].tabIndex, s.controls[i].get());
    std::stable_sort(captioned.begin(), captioned.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tabIndex, control] : captioned) {
        const QString caption = control->caption();
        control->setCaption(QString());
        control->setCaption(caption);
    }
}

const QString& Form::name() const {
    return state_->name;
}

QWidget* Form::window() const {
    return state_->window.get();
}

const QString& Form::applicationTitle() const {
    return state_->applicationTitle;
}

float Form::scaleWidth() const {
    return pixelsToTwips(state_->window->width());
}

float Form::scaleHeight() const {
    return pixelsToTwips(state_->window->height());
}

void Form::resizeClient(float width, float height) {
    // A top-level widget of no width would be taken off the screen; one pixel stays.
    state_->window->resize(std::max(1, twipsToPixels(width)), std::max(1, twipsToPixels(height)));
    // The window system may report the new size later or not at all; the event is
    // raised now, and the report, when it comes, finds the size already known.
    windowResized();
}

void Form::onLoad(Handler handler) {
    state_->load = std::move(handler);
}

void Form::onResize(Handler handler) {
    state_->resize = std::move(handler);
}

void Form::show() {
    State& s = *state_;
    if (!s.loaded) {
        s.loaded = true;
        deliver(s.load);
    }
    if (!s.window->windowIcon().isNull())
        QApplication::setWindowIcon(s.window->windowIcon());
    s.window->show();
    if (s.shown)
        return;
    s.shown = true;
    s.lastSize = s.window->size();
    deliver(s.resize);
    giveFirstFocus();
}

void Form::windowResized() {
    State& s = *state_;
    if (!s.shown || s.ending || s.window->size() == s.lastSize)
        return;
    s.lastSize = s.window->size();
    deliver(s.resize);
}

void Form::giveFirstFocus() {
    for (Control* stop : state_->tabStops) {
        QWidget* widget = stop->widget();
        if (widget && widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

Control& Form::control(const QString& name) const {
    Control* control = state_->byName.value(name);
    if (!control)
        throw hosting::RuntimeError(QStringLiteral("There is no control named '%1'").arg(name));
    return *control;
}

void Form::throwWrongKind(const QString& name) {
    throw hosting::RuntimeError(
        QStringLiteral("The control '%1' is not of the kind asked for").arg(name));
}

const std::vector<std::unique_ptr<Control>>& Form::controls() const {
    return state_->controls;
}

Dialogs& Form::dialogs() const {
    return *state_->dialogs;
}

void Form::setDialogs(std::unique_ptr<Dialogs> dialogs) {
    state_->dialogs = std::make_unique<OneBoxAtATime>(
        dialogs ? std::move(dialogs)
                : std::make_unique<QtDialogs>(window(), state_->applicationTitle));
}

RandomSource& Form::random() const {
    return *state_->random;
}

void Form::setRandom(std::unique_ptr<RandomSource> random) {
    state_->random = random ? std::move(random) : std::make_unique<DefaultRandomSource>();
}

void Form::deliver(const Handler& handler) const {
    if (!handler || state_->ending)
        return;
    // Nothing may cross into Qt's event loop, whatever a component threw.
    try {
        handler();
    } catch (...) {
        state_->dialogs->showError(hosting::currentErrorDescription());
    }
}

} // namespace rt
