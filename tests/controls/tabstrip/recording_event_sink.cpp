/*
 * Turns an event into a text line of its name and first argument, then passes it to the test's
 * answer if one is set.
 */
#include "recording_event_sink.h"

#include "hosting/tab_strip_contract.h"

void RecordingEventSink::raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) {
    using namespace hosting::TabStripEvent;
    QString line = event == BeforeClick     ? QStringLiteral("BeforeClick")
                   : event == TabClick      ? QStringLiteral("TabClick")
                   : event == TabRightClick ? QStringLiteral("TabRightClick")
                                            : QStringLiteral("event %1").arg(event);
    if (!args.empty())
        line += QLatin1Char(' ') + args[0].toText();
    if (event == BeforeClick && args.size() > 1)
        lastCancelType = args[1].typeName();
    // Recorded before the answer runs, so events raised from inside the answer are listed after
    // their cause.
    lines.append(line);
    if (answer)
        answer(event, args);
}
