/*
 * Puts a wrapper around a working strip on Qt's tab bar and makes one member of it fail. The
 * ProgID chooses the fault at creation; after that each call passes through invoke, which either
 * fails on the chosen member or hands the call on unchanged.
 */
#include "faulty_strips_module.h"

#include "tab_bar_strip_component.h"

#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace faultystrips {

namespace {

using hosting::TabStripMember::ClearTabs;
using hosting::TabStripMember::RemoveTab;
using hosting::TabStripMember::TabIcon;
using hosting::TabStripMember::TabText;

enum class Fault { CrashInTabText, HangInRemoveTab, ThrowIntInClearTabs, EmptyErrorInTabIcon };

// The fault depends on the member's id alone, so reading, writing and calling that member all set
// it off, whatever the arguments.
class FaultyStrip final : public hosting::Component {
public:
    FaultyStrip(Fault fault, std::shared_ptr<hosting::Component> sound)
        : fault_(fault), sound_(std::move(sound)) {}

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override {
        if (fault_ == Fault::CrashInTabText && id == TabText)
            std::raise(SIGSEGV);
        // Nothing ends this loop from within, so whoever runs the case must stop the process.
        if (fault_ == Fault::HangInRemoveTab && id == RemoveTab)
            for (;;)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A plain int passes by any handler for std::exception.
        if (fault_ == Fault::ThrowIntInClearTabs && id == ClearTabs)
            throw 42;
        if (fault_ == Fault::EmptyErrorInTabIcon && id == TabIcon)
            throw hosting::RuntimeError(QString());
        return sound_->invoke(id, kind, args);
    }
    // The host gets the inner strip's own widget, so the strip shows and takes input as usual.
    QWidget* widget() const override { return sound_->widget(); }

private:
    Fault fault_;
    std::shared_ptr<hosting::Component> sound_;
};

} // namespace

std::shared_ptr<hosting::Component>
FaultyStripsModule::create(const QString& progId, const hosting::StoredSettings& settings,
                           const hosting::ComponentSite& site) {
    // The last branch takes every ProgID that the three comparisons turn down, so a further fault
    // needs a comparison of its own before it.
    const Fault fault = progId == QLatin1String("Faulty.CrashInTabText")    ? Fault::CrashInTabText
                        : progId == QLatin1String("Faulty.HangInRemoveTab") ? Fault::HangInRemoveTab
                        : progId == QLatin1String("Faulty.ThrowIntInClearTabs")
                            ? Fault::ThrowIntInClearTabs
                            : Fault::EmptyErrorInTabIcon;
    return std::make_shared<FaultyStrip>(
        fault, qtabbarstrip::TabBarStripComponent::create(settings, site));
}

} // namespace faultystrips
