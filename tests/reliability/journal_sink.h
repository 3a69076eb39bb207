#pragma once

#include "hosting/component.h"
#include "tests/reliability/journal.h"

namespace reliability {

// Sits between the strip and its host: writes every event into the journal, then
// passes it on unchanged.
class JournalSink final : public rt::EventSink {
public:
    JournalSink(rt::EventSink* host, Journal& journal) : host_(host), journal_(journal) {}
    void raiseEvent(rt::DispId event, std::span<const rt::Variant> args) override;

private:
    rt::EventSink* host_;
    Journal& journal_;
};

} // namespace reliability
