#include "tests/reliability/journal_sink.h"

namespace reliability {

void JournalSink::raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) {
    JournalEntry entry(JournalEntry::StripEvent);
    entry.number = event;
    // A malformed first argument is recorded as tab 0 and caught by the log check.
    if (!args.empty() && args[0].type() == hosting::VarType::I4)
        entry.tab = args[0].toInt32();
    journal_.push_back(entry);
    if (host_)
        host_->raiseEvent(event, args);
}

} // namespace reliability
