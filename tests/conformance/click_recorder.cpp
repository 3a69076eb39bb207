#include "click_recorder.h"

#include "components/tab_strip.h"

#include "hosting/runtime_error.h"

namespace conformance {

namespace Id = components::TabStripId;
namespace Ev = components::TabStripEvent;

void ClickRecorder::raiseEvent(rt::DispId event, std::span<const rt::Variant> args) {
    RaisedEvent raised;
    raised.line = event == Ev::BeforeClick     ? QStringLiteral("BeforeClick")
                  : event == Ev::TabClick      ? QStringLiteral("TabClick")
                  : event == Ev::TabRightClick ? QStringLiteral("TabRightClick")
                                               : QStringLiteral("event ") + QString::number(event);
    QStringList types;
    for (const rt::Variant& arg : args)
        types << arg.typeName();
    raised.argumentTypes = types.join(QLatin1Char(' '));
    const bool names = (event == Ev::BeforeClick || event == Ev::TabClick) && !args.empty();
    if (names) {
        try {
            raised.lTab = args[0].toInt32();
            raised.line += QLatin1Char(' ') + QString::number(raised.lTab);
            if (strip_) {
                const rt::Variant tab = rt::Variant::i4(raised.lTab);
                raised.caption = strip_->get(Id::TabText, {tab}).toText();
                raised.key = strip_->get(Id::TabKey, {tab}).toText();
                raised.selected = strip_->get(Id::SelectedTab).toInt32();
            }
        } catch (const rt::RuntimeError& error) {
            raised.readError = error.description();
        }
    }
    if (event == Ev::BeforeClick && cancelBeforeClick && args.size() > 1) {
        rt::Variant& cancel = const_cast<rt::Variant&>(args[1]);
        cancel.assign(rt::Variant::boolean(true));
    }
    events.push_back(raised);
    if (during)
        during(raised);
}

QStringList ClickRecorder::lines() const {
    QStringList all;
    for (const RaisedEvent& event : events)
        all << event.line;
    return all;
}

} // namespace conformance
