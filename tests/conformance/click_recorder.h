#pragma once

#include "hosting/component.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace conformance {

// One event as the strip raised it, with what the strip answered while the handler
// ran: the contract lets a handler read the tab that lTab names.
struct RaisedEvent {
    QString line;          // "BeforeClick 3", "TabClick 3", "TabRightClick", "GotFocus"
    QString argumentTypes; // "VT_I4 VT_BYREF|VT_BOOL"
    int lTab = 0;
    QString caption;   // TabText(lTab) inside the handler
    QString key;       // TabKey(lTab) inside the handler
    int selected = 0;  // SelectedTab inside the handler
    QString readError; // what a read inside the handler raised, if anything
};

// The event sink of a strip under test. It records every event with the reads made
// inside the handler, may cancel BeforeClick, and lets a test act inside a handler.
class ClickRecorder final : public hosting::EventSink {
public:
    using Action = std::function<void(const RaisedEvent&)>;

    void raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) override;

    void attach(hosting::Dispatch* strip) { strip_ = strip; }
    // GotFocus and LostFocus, which the container raises for the strip.
    void containerEvent(const QString& name);
    QStringList lines() const;
    // The strip's own click events only, without the container's focus events.
    QStringList clickLines() const;
    QStringList focusLines() const;
    void clear() { events.clear(); }

    std::vector<RaisedEvent> events;
    bool cancelBeforeClick = false;
    Action during; // runs inside the handler, after the reads
private:
    hosting::Dispatch* strip_ = nullptr;
};

// The empty text when the strip raised what was expected; otherwise both lists in full,
// side by side, under a title that says what was done.
QString eventListMismatch(const QString& what, const QStringList& expected,
                          const QStringList& raised);

} // namespace conformance
