#pragma once

#include "hosting/component.h"
#include "tests/reliability/journal.h"

namespace reliability {

// Sits between the strip and its host: writes every event into the journal, then
// passes it on unchanged.
class JournalSink final : public hosting::EventSink {
public:
    JournalSink(hosting::EventSink* host, Journal& journal) : host_(host), journal_(journal) {}
    void raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) override;

private:
    hosting::EventSink* host_;
    Journal& journal_;
};

} // namespace reliability
