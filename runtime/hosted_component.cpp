#include "runtime/hosted_component.h"

#include "hosting/container_members.h"
#include "hosting/runtime_error.h"
#include "runtime/component_registry.h"
#include "runtime/form.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace rt {

// Routes the component's events, and the focus events raised for it, to the handlers.
class HostedComponent::Sink final : public EventSink {
public:
    explicit Sink(Form& form) : form_(form) {}

    void setHandler(DispId event, ComponentEventHandler handler) {
        handlers_.insert(event, std::move(handler));
    }

    void raiseEvent(DispId event, std::span<const Variant> args) override {
        const auto it = handlers_.constFind(event);
        if (it == handlers_.constEnd())
            return;
        // A copy, so a handler that registers handlers does not pull the ground away.
        const ComponentEventHandler handler = *it;
        form_.deliver([&] { handler(args); });
    }

private:
    Form& form_;
    QHash<DispId, ComponentEventHandler> handlers_;
};

// What the window's code holds for a visible component: the container members are the
// window's, every other member goes to the component.
class HostedComponent::Extender final : public Dispatch {
public:
    Extender(HostedComponent& owner, std::shared_ptr<Component> component)
        : owner_(&owner), component_(std::move(component)) {}

    void detach() {
        owner_ = nullptr;
        component_.reset();
    }

    Variant invoke(DispId id, InvokeKind kind, std::span<const Variant> args) override {
        if (!owner_)
            throw RuntimeError(QStringLiteral("The component is no longer there"));
        switch (id) {
        case ContainerMember::Left:
        case ContainerMember::Top:
        case ContainerMember::Width:
        case ContainerMember::Height:
            return placeMember(id, kind, args);
        case ContainerMember::Visible:
            return visibleMember(kind, args);
        case ContainerMember::Move:
            return moveMember(kind, args);
        case ContainerMember::SetFocus:
            if (kind != InvokeKind::Method)
                throwWrongKind(QStringLiteral("SetFocus"), kind);
            requireArgumentCount(QStringLiteral("SetFocus"), args, 0, 0);
            if (owner_->widget())
                owner_->widget()->setFocus(Qt::OtherFocusReason);
            return {};
        default:
            return component_->invoke(id, kind, args);
        }
    }

private:
    Variant placeMember(DispId id, InvokeKind kind, std::span<const Variant> args) {
        const QString name = id == ContainerMember::Left    ? QStringLiteral("Left")
                             : id == ContainerMember::Top   ? QStringLiteral("Top")
                             : id == ContainerMember::Width ? QStringLiteral("Width")
                                                            : QStringLiteral("Height");
        float place[4] = {owner_->left(), owner_->top(), owner_->width(), owner_->height()};
        const int which = id == ContainerMember::Left    ? 0
                          : id == ContainerMember::Top   ? 1
                          : id == ContainerMember::Width ? 2
                                                         : 3;
        if (kind == InvokeKind::PropertyGet) {
            requireArgumentCount(name, args, 0, 0);
            return Variant::r4(place[which]);
        }
        if (kind != InvokeKind::PropertyPut)
            throwWrongKind(name, kind);
        requireArgumentCount(name, args, 1, 1);
        place[which] = args[0].toFloat();
        owner_->move(place[0], place[1], place[2], place[3]);
        return {};
    }

    Variant visibleMember(InvokeKind kind, std::span<const Variant> args) {
        if (kind == InvokeKind::PropertyGet) {
            requireArgumentCount(QStringLiteral("Visible"), args, 0, 0);
            return Variant::boolean(owner_->visible());
        }
        if (kind != InvokeKind::PropertyPut)
            throwWrongKind(QStringLiteral("Visible"), kind);
        requireArgumentCount(QStringLiteral("Visible"), args, 1, 1);
        owner_->setVisible(args[0].toBool());
        return {};
    }

    Variant moveMember(InvokeKind kind, std::span<const Variant> args) {
        if (kind != InvokeKind::Method)
            throwWrongKind(QStringLiteral("Move"), kind);
        // Left alone is required; what is left out keeps its value.
        requireArgumentCount(QStringLiteral("Move"), args, 1, 4);
        float place[4] = {owner_->left(), owner_->top(), owner_->width(), owner_->height()};
        for (std::size_t i = 0; i < args.size(); ++i)
            place[i] = args[i].toFloat();
        owner_->move(place[0], place[1], place[2], place[3]);
        return {};
    }

    HostedComponent* owner_;
    std::shared_ptr<Component> component_;
};

HostedComponent::HostedComponent(Form& form, const ControlDescription& description,
                                 Control* container, const ComponentRegistry& registry)
    : Control(form, description, container, nullptr), sink_(std::make_unique<Sink>(form)) {
    const ComponentSite site{parentFor(form, container), sink_.get()};
    component_ = registry.create(description.progId, description.storedSettings, site);
    QWidget* own = component_->widget();
    if (!own) {
        object_ = component_;
        return;
    }
    attachWidget(own, description);
    extender_ = std::make_shared<Extender>(*this, component_);
    object_ = extender_;
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, own,
                                   [this](QWidget*, QWidget* now) { focusMoved(now); });
}

HostedComponent::~HostedComponent() {
    release();
}

void HostedComponent::onEvent(DispId event, ComponentEventHandler handler) {
    sink_->setHandler(event, std::move(handler));
}

void HostedComponent::focusMoved(QWidget* now) {
    // Focus leaving for another window, or the window going inactive, is no move
    // inside the window: the component keeps the focus it had.
    QWidget* own = widget();
    if (!own || !now || now->window() != own->window())
        return;
    const bool inside = now == own || own->isAncestorOf(now);
    if (inside == hasFocus_)
        return;
    hasFocus_ = inside;
    sink_->raiseEvent(inside ? ContainerEvent::GotFocus : ContainerEvent::LostFocus, {});
}

void HostedComponent::release() {
    QObject::disconnect(focusWatch_);
    if (extender_)
        extender_->detach();
    extender_.reset();
    object_.reset();
    const QPointer<QWidget> own = widget();
    detachWidget();
    const std::weak_ptr<Component> alive = component_;
    component_.reset();
    if (!own)
        return;
    if (alive.expired()) {
        // The component is gone but left its widget to the Qt parent.
        delete own.data();
    } else {
        // Someone else still holds the component, which owns its widget: take the
        // widget out of the window so the window's end does not delete it under it.
        own->hide();
        own->setParent(nullptr);
    }
}

} // namespace rt
