/*
 * Wraps components from the real modules and misbehaves in the one way the HOSTILE_FAULT
 * environment variable names. HostileModule::create loads the real module, has it build the
 * component, and puts that inside a HostileStrip or a HostileImageList. The wrappers pass calls on
 * to the inner component except where the named fault steps in, so the rest behaves as the real
 * thing. The variable must be set before the module loads for the load fault, and before create
 * for the faults set up in the strip's constructor.
 */
#include "tests/modules/hostile_module.h"

#include "hosting/image_list_contract.h"
#include "hosting/image_source.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"

#include <QEvent>
#include <QImage>
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>

#include <cfenv>
#include <thread>

namespace testing {

namespace {

// What HOSTILE_FAULT asks for.
QByteArray fault() {
    // Read afresh on every call, so a change reaches components that already exist. Unset gives an
    // empty array, which matches none of the names tested here.
    return qgetenv("HOSTILE_FAULT");
}

// Compares the whole value, so one run has one fault; a list of names would match nothing.
bool asked(const char* name) {
    return fault() == name;
}

// Loading the module runs this.
struct ThrowsWhenLoaded {
    // Runs while the library's static objects are built, before a caller can reach create.
    ThrowsWhenLoaded() {
        if (asked("static-throws"))
            throw hosting::RuntimeError(QStringLiteral("the static constructor failed"));
    }
} throwsWhenLoaded;

// Our own module for the ProgID, whose component the hostile one wraps.
hosting::ComponentModule& realModule(const QString& progId) {
    const QString file = progId == QLatin1String("zphIml.zphImageList")
                             ? QStringLiteral(REAL_MODULE_DIR "/zphIml.so")
                             : QStringLiteral(REAL_MODULE_DIR "/zphTab.so");
    // The loader's destructor does not unload the library, so the reference returned below
    // outlives this local object.
    QPluginLoader loader(file);
    // instance() is null when loading fails, and the cast passes null through, so a load failure
    // and a wrong interface both end in the throw below.
    auto* module = qobject_cast<hosting::ComponentModule*>(loader.instance());
    if (!module)
        throw hosting::RuntimeError(QStringLiteral("the real module is missing: ") +
                                    loader.errorString());
    return *module;
}

// Throws from the widget's own handling of one kind of event, as a faulty paintEvent
// or mousePressEvent would.
class ThrowingFilter final : public QObject {
public:
    ThrowingFilter(QEvent::Type type, QObject* parent) : QObject(parent), type_(type) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            throw hosting::RuntimeError(QStringLiteral("the widget's handler failed"));
        // Other events go on to the widget untouched.
        return false;
    }

private:
    QEvent::Type type_;
};

// Maps the fault to the event its filter throws on; None means the strip installs no filter.
QEvent::Type throwingEvent() {
    const QByteArray f = fault();
    if (f == "paint-throws")
        return QEvent::Paint;
    if (f == "press-throws")
        return QEvent::MouseButtonPress;
    if (f == "resize-throws")
        return QEvent::Resize;
    if (f == "show-throws")
        return QEvent::Show;
    if (f == "move-throws")
        return QEvent::Move;
    return QEvent::None;
}

class HostileStrip final : public hosting::Component {
public:
    HostileStrip(std::shared_ptr<hosting::Component> inner, const hosting::ComponentSite& site)
        : inner_(std::move(inner)), site_(site) {
        // The rounding mode belongs to the calling thread and stays changed after this constructor
        // returns.
        if (asked("fesetround"))
            std::fesetround(FE_UPWARD);
        // The widget is the filter's parent, so the filter is destroyed along with it.
        if (const QEvent::Type type = throwingEvent(); type != QEvent::None && inner_->widget())
            inner_->widget()->installEventFilter(new ThrowingFilter(type, inner_->widget()));
        if (asked("huge-minimum") && inner_->widget())
            inner_->widget()->setMinimumSize(20000, 20000);
    }

    QWidget* widget() const override {
        if (asked("widget-throws"))
            throw hosting::RuntimeError(QStringLiteral("no widget today"));
        if (asked("widget-is-parent"))
            return site_.parent;
        if (asked("widget-is-window"))
            return site_.parent ? site_.parent->window() : nullptr;
        // The count moves only under this fault. The first call makes it 1 and falls through to
        // the real widget; the second makes it 2 and creates other_, which later calls return for
        // as long as it lives.
        if (asked("widget-changes") && ++widgetCalls_ > 1)
            return other_ ? other_.data() : (other_ = new QWidget(site_.parent)).data();
        return inner_->widget();
    }

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override {
        using namespace hosting::TabStripMember;
        // Raised before the inner component is asked, so the sink is called while the caller still
        // waits for the text.
        if (id == TabText && asked("read-reenters") && site_.events)
            site_.events->raiseEvent(hosting::TabStripEvent::TabClick,
                                     std::vector{hosting::Variant::i4(1)});
        if (id == Rebuild && asked("rebuild-throws-42"))
            throw 42;
        if (id == Rebuild && asked("rebuild-throws-empty"))
            throw hosting::RuntimeError(QString());
        if (id == Rebuild && asked("event-off-thread") && site_.events) {
            hosting::EventSink* events = site_.events;
            // The lambda copies the sink pointer rather than using this. join holds Rebuild until
            // the event has been delivered, so the fault is the foreign thread, not two threads
            // running on.
            std::thread([events] {
                events->raiseEvent(hosting::TabStripEvent::TabRightClick, {});
            }).join();
        }
        // Rebuild still goes on to the inner component below, now without its widget.
        if (id == Rebuild && asked("deletes-widget"))
            delete inner_->widget();
        if (id == TabCount && asked("by-reference-result")) {
            // A reference to a value that is gone when the host reads it.
            auto gone = std::make_unique<hosting::Variant>(hosting::Variant::i4(6));
            const hosting::Variant result = hosting::Variant::byRef(*gone);
            return result;
        }
        return inner_->invoke(id, kind, args);
    }

private:
    std::shared_ptr<hosting::Component> inner_;
    hosting::ComponentSite site_;
    mutable int widgetCalls_ = 0;
    mutable QPointer<QWidget> other_;
};

class HostileImageList final : public hosting::Component, public hosting::ImageSource {
public:
    explicit HostileImageList(std::shared_ptr<hosting::Component> inner)
        : inner_(std::move(inner)) {}

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override {
        return inner_->invoke(id, kind, args);
    }
    int pictureCount() const override {
        // An inner component that is no ImageSource counts as having no pictures, and picture
        // gives a null image for it.
        const auto* real = dynamic_cast<const hosting::ImageSource*>(inner_.get());
        return real ? real->pictureCount() : 0;
    }
    QImage picture(int index) const override {
        if (asked("picture-throws"))
            throw 42;
        if (asked("picture-indexed")) {
            QImage indexed(16, 16, QImage::Format_Indexed8);
            // Every pixel holds index 3, and no colour table is set to look it up in.
            indexed.fill(3);
            return indexed;
        }
        if (asked("picture-mono")) {
            QImage mono(16, 16, QImage::Format_Mono);
            mono.setColorTable({0xff000000u, 0xffffffffu});
            // Sets every bit, which picks entry 1 of the table: opaque white.
            mono.fill(1);
            return mono;
        }
        const auto* real = dynamic_cast<const hosting::ImageSource*>(inner_.get());
        return real ? real->picture(index) : QImage();
    }

private:
    std::shared_ptr<hosting::Component> inner_;
};

} // namespace

std::shared_ptr<hosting::Component> HostileModule::create(const QString& progId,
                                                          const hosting::StoredSettings& settings,
                                                          const hosting::ComponentSite& site) {
    // Built first, so a failure in the real module leaves create before a wrapper exists.
    std::shared_ptr<hosting::Component> inner = realModule(progId).create(progId, settings, site);
    if (progId == QLatin1String("zphIml.zphImageList"))
        return std::make_shared<HostileImageList>(std::move(inner));
    return std::make_shared<HostileStrip>(std::move(inner), site);
}

} // namespace testing
