#pragma once

#include "hosting/component.h"

#include <QString>
#include <QStringList>

#include <functional>

// Records every event as one line, "BeforeClick 2", "TabClick 2", "TabRightClick",
// and lets a test answer an event, for instance by cancelling or calling back.
class RecordingEventSink final : public rt::EventSink {
public:
    using Answer = std::function<void(rt::DispId, std::span<const rt::Variant>)>;

    void raiseEvent(rt::DispId event, std::span<const rt::Variant> args) override;

    QStringList lines;
    Answer answer;
    // The by-reference cancel flag as it arrived with the last BeforeClick.
    QString lastCancelType;
};
