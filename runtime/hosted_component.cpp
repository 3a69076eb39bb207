#include "runtime/hosted_component.h"

#include "hosting/container_members.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"
#include "runtime/component_event_guard.h"
#include "runtime/component_registry.h"
#include "runtime/form.h"
#include "runtime/quoted.h"

#include <QApplication>
#include <QHash>
#include <QThread>
#include <QWidget>

#include <atomic>

namespace rt {

namespace {

// Deep enough for any handler that calls back into its strip; a read that raises an
// event whose handler makes the read again ends here, not in a stack overflow.
constexpr int EventNestingLimit = 64;

QString eventName(hosting::DispId event) {
    for (const hosting::ContractEvent& e : hosting::TabStripEvents)
        if (e.id == event)
            return QLatin1String(e.name);
    for (const hosting::ContractEvent& e : hosting::ContainerEvents)
        if (e.id == event)
            return QLatin1String(e.name);
    return QStringLiteral("event ") + QString::number(event);
}

} // namespace

// Routes the component's events, and the focus events raised for it, to the handlers.
class HostedComponent::Sink final : public hosting::EventSink {
public:
    Sink(Form& form, const QString& control) : form_(form), control_(control) {}

    void setHandler(hosting::DispId event, ComponentEventHandler handler) {
        handlers_.insert(event, std::move(handler));
    }

    void raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) override {
        if (QThread::currentThread() != context_.thread()) {
            // The handlers and the boxes belong to the window's thread; the fault is
            // shown there, once this thread has gone on.
            showLater(control_ + QStringLiteral(" raised its ") + eventName(event) +
                      QStringLiteral(" event from another thread than the window's; it was "
                                     "not handled"));
            return;
        }
        const auto it = handlers_.constFind(event);
        if (it == handlers_.constEnd())
            return;
        if (depth_ >= EventNestingLimit) {
            showLater(control_ + QStringLiteral(" raised its ") + eventName(event) +
                      QStringLiteral(" event inside ") + QString::number(depth_) +
                      QStringLiteral(" others that it raised; it was not handled"));
            return;
        }
        // A copy, so a handler that registers handlers does not pull the ground away.
        const ComponentEventHandler handler = *it;
        ++depth_;
        form_.deliver([&] { handler(args); });
        --depth_;
    }

private:
    // Shown once the window's thread is back in its event loop, and once for a run of
    // faults: a read that keeps raising events would otherwise bring a box per level.
    void showLater(const QString& fault) {
        if (faultPending_.exchange(true))
            return;
        QMetaObject::invokeMethod(
            &context_,
            [this, fault] {
                form_.deliver([&fault] { throw hosting::RuntimeError(fault); });
                faultPending_ = false;
            },
            Qt::QueuedConnection);
    }

    Form& form_;
    QString control_;
    QHash<hosting::DispId, ComponentEventHandler> handlers_;
    int depth_ = 0;
    std::atomic<bool> faultPending_{false};
    // Lives on the window's thread; a fault queued for it dies with the sink.
    QObject context_;
};

// What the window's code holds for a visible component: the container members are the
// window's, every other member goes to the component.
class HostedComponent::Extender final : public hosting::Dispatch {
public:
    Extender(HostedComponent& owner, std::shared_ptr<hosting::Component> component)
        : owner_(&owner), component_(std::move(component)) {}

    void detach() {
        owner_ = nullptr;
        component_.reset();
    }

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override {
        if (!owner_)
            throw hosting::RuntimeError(QStringLiteral("The component is no longer there"));
        switch (id) {
        case hosting::ContainerMember::Left:
        case hosting::ContainerMember::Top:
        case hosting::ContainerMember::Width:
        case hosting::ContainerMember::Height:
            return placeMember(id, kind, args);
        case hosting::ContainerMember::Visible:
            return visibleMember(kind, args);
        case hosting::ContainerMember::Move:
            return moveMember(kind, args);
        case hosting::ContainerMember::SetFocus:
            if (kind != hosting::InvokeKind::Method)
                hosting::throwWrongKind(QStringLiteral("SetFocus"), kind);
            hosting::requireArgumentCount(QStringLiteral("SetFocus"), args, 0, 0);
            if (owner_->widget())
                owner_->widget()->setFocus(Qt::OtherFocusReason);
            return {};
        default:
            return component_->invoke(id, kind, args);
        }
    }

private:
    hosting::Variant placeMember(hosting::DispId id, hosting::InvokeKind kind,
                                 std::span<const hosting::Variant> args) {
        const QString name = id == hosting::ContainerMember::Left    ? QStringLiteral("Left")
                             : id == hosting::ContainerMember::Top   ? QStringLiteral("Top")
                             : id == hosting::ContainerMember::Width ? QStringLiteral("Width")
                                                                     : QStringLiteral("Height");
        float place[4] = {owner_->left(), owner_->top(), owner_->width(), owner_->height()};
        const int which = id == hosting::ContainerMember::Left    ? 0
                          : id == hosting::ContainerMember::Top   ? 1
                          : id == hosting::ContainerMember::Width ? 2
                                                                  : 3;
        if (kind == hosting::InvokeKind::PropertyGet) {
            hosting::requireArgumentCount(name, args, 0, 0);
            return hosting::Variant::r4(place[which]);
        }
        if (kind != hosting::InvokeKind::PropertyPut)
            hosting::throwWrongKind(name, kind);
        hosting::requireArgumentCount(name, args, 1, 1);
        place[which] = args[0].toFloat();
        owner_->move(place[0], place[1], place[2], place[3]);
        return {};
    }

    hosting::Variant visibleMember(hosting::InvokeKind kind,
                                   std::span<const hosting::Variant> args) {
        if (kind == hosting::InvokeKind::PropertyGet) {
            hosting::requireArgumentCount(QStringLiteral("Visible"), args, 0, 0);
            return hosting::Variant::boolean(owner_->visible());
        }
        if (kind != hosting::InvokeKind::PropertyPut)
            hosting::throwWrongKind(QStringLiteral("Visible"), kind);
        hosting::requireArgumentCount(QStringLiteral("Visible"), args, 1, 1);
        owner_->setVisible(args[0].toBool());
        return {};
    }

    hosting::Variant moveMember(hosting::InvokeKind kind, std::span<const hosting::Variant> args) {
        if (kind != hosting::InvokeKind::Method)
            hosting::throwWrongKind(QStringLiteral("Move"), kind);
        // Left alone is required; what is left out keeps its value.
        hosting::requireArgumentCount(QStringLiteral("Move"), args, 1, 4);
        float place[4] = {owner_->left(), owner_->top(), owner_->width(), owner_->height()};
        for (std::size_t i = 0; i < args.size(); ++i)
            place[i] = args[i].toFloat();
        owner_->move(place[0], place[1], place[2], place[3]);
        return {};
    }

    HostedComponent* owner_;
    std::shared_ptr<hosting::Component> component_;
};

HostedComponent::HostedComponent(Form& form, const ControlDescription& description,
                                 Control* container, const ComponentRegistry& registry)
    : Control(form, description, container, nullptr),
      sink_(std::make_unique<Sink>(form, description.name)) {
    QWidget* parent = parentFor(form, container);
    const hosting::ComponentSite site{parent, sink_.get()};
    component_ = registry.create(description.progId, description.storedSettings, site);
    QWidget* own = nullptr;
    try {
        own = component_->widget();
    } catch (...) {
        throw hosting::RuntimeError(registry.creationContext(description.progId) +
                                    QStringLiteral("its widget() failed: ") +
                                    hosting::currentErrorDescription());
    }
    if (!own) {
        object_ = component_;
        return;
    }
    // Made the child of itself, the window would never finish laying itself out.
    if (own == parent || own->isAncestorOf(parent))
        throw hosting::RuntimeError(registry.creationContext(description.progId) +
                                    QStringLiteral("its widget() gave the window's own widget ") +
                                    quoted(own->objectName()) +
                                    QStringLiteral(", which cannot be placed inside itself"));
    attachWidget(own, description);
    const QString who = description.name + QStringLiteral(": ") +
                        registry.creationContext(description.progId)
                            .section(QStringLiteral("Cannot create "), 1)
                            .chopped(2);
    ComponentEventGuard::watch(own, who, [&form](const QString& fault) {
        form.deliver([&fault] { throw hosting::RuntimeError(fault); });
    });
    extender_ = std::make_shared<Extender>(*this, component_);
    object_ = extender_;
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, own,
                                   [this](QWidget*, QWidget* now) { focusMoved(now); });
}

HostedComponent::~HostedComponent() {
    release();
}

void HostedComponent::onEvent(hosting::DispId event, ComponentEventHandler handler) {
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
    sink_->raiseEvent(
        inside ? hosting::ContainerEvent::GotFocus : hosting::ContainerEvent::LostFocus, {});
}

void HostedComponent::release() {
    QObject::disconnect(focusWatch_);
    if (extender_)
        extender_->detach();
    extender_.reset();
    object_.reset();
    const QPointer<QWidget> own = widget();
    ComponentEventGuard::unwatch(own);
    detachWidget();
    const std::weak_ptr<hosting::Component> alive = component_;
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
