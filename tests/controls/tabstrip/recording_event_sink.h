#pragma once

#include "hosting/component.h"

#include <QString>
#include <QStringList>

#include <functional>

// Records every event as one line, "BeforeClick 2", "TabClick 2", "TabRightClick",
// and lets a test answer an event, for instance by cancelling or calling back.
class RecordingEventSink final : public hosting::EventSink {
public:
    using Answer = std::function<void(hosting::DispId, std::span<const hosting::Variant>)>;

    void raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) override;

    QStringList lines;
    Answer answer;
    // The by-reference cancel flag as it arrived with the last BeforeClick.
    QString lastCancelType;
};
