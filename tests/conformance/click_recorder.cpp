/*
 * Receives a strip's events, reads the strip back while the handler is still running, and keeps
 * one record for each event in the order raised. The strip must be attached for those reads;
 * without it only the tab number is taken from the arguments. Focus events come in through
 * containerEvent() and share the same list, which the line methods then split. eventListMismatch()
 * compares such a list with the expected one.
 */
#include "click_recorder.h"

#include "call_journal.h"

#include "components/tab_strip.h"

#include "hosting/runtime_error.h"

#include <algorithm>

namespace conformance {

namespace Id = components::TabStripId;
namespace Ev = components::TabStripEvent;

void ClickRecorder::raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) {
    RaisedEvent raised;
    raised.line = event == Ev::BeforeClick     ? QStringLiteral("BeforeClick")
                  : event == Ev::TabClick      ? QStringLiteral("TabClick")
                  : event == Ev::TabRightClick ? QStringLiteral("TabRightClick")
                                               : QStringLiteral("event ") + QString::number(event);
    QStringList types, values;
    for (const hosting::Variant& arg : args) {
        types << arg.typeName();
        values << arg.debugText();
    }
    raised.argumentTypes = types.join(QLatin1Char(' '));
    // The step stays open until this method returns, so a process that dies in the reads or in the
    // test's action leaves this event unfinished in the journal.
    journal::Step step(QStringLiteral("event ") + raised.line.section(QLatin1Char(' '), 0, 0) +
                       QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')'));
    const bool names = (event == Ev::BeforeClick || event == Ev::TabClick) && !args.empty();
    if (names) {
        try {
            // The fields are filled in order: after a throw, those already read keep their values
            // and the rest stay at their defaults.
            raised.lTab = args[0].toInt32();
            raised.line += QLatin1Char(' ') + QString::number(raised.lTab);
            if (strip_) {
                const hosting::Variant tab = hosting::Variant::i4(raised.lTab);
                raised.caption = strip_->get(Id::TabText, {tab}).toText();
                raised.key = strip_->get(Id::TabKey, {tab}).toText();
                raised.selected = strip_->get(Id::SelectedTab).toInt32();
            }
        } catch (...) {
            // Whatever a read throws is recorded; nothing goes back into the strip.
            raised.readError = hosting::currentErrorDescription();
        }
    }
    if (event == Ev::BeforeClick && cancelBeforeClick && args.size() > 1) {
        hosting::Variant& cancel = const_cast<hosting::Variant&>(args[1]);
        cancel.assign(hosting::Variant::boolean(true));
    }
    // The record is stored before the action runs, so events raised by that action land after this
    // one. The action gets the local copy, because such nested events can make the vector grow and
    // move its elements. What the action throws is not caught here and reaches the caller.
    events.push_back(raised);
    if (during)
        during(raised);
}

void ClickRecorder::containerEvent(const QString& name) {
    RaisedEvent raised;
    raised.line = name;
    events.push_back(raised);
}

namespace {

// clickLines() takes whatever this rejects, so events known only by number count as clicks too.
bool isFocusLine(const QString& line) {
    return line == QLatin1String("GotFocus") || line == QLatin1String("LostFocus");
}

} // namespace

QStringList ClickRecorder::clickLines() const {
    QStringList clicks;
    for (const RaisedEvent& event : events)
        if (!isFocusLine(event.line))
            clicks << event.line;
    return clicks;
}

QStringList ClickRecorder::focusLines() const {
    QStringList focus;
    for (const RaisedEvent& event : events)
        if (isFocusLine(event.line))
            focus << event.line;
    return focus;
}

QStringList ClickRecorder::lines() const {
    QStringList all;
    for (const RaisedEvent& event : events)
        all << event.line;
    return all;
}

QString eventListMismatch(const QString& what, const QStringList& expected,
                          const QStringList& raised) {
    if (expected == raised)
        return {};
    qsizetype width = QStringLiteral("expected").size();
    for (const QString& line : expected)
        width = std::max(width, line.size());
    QString table = what + QStringLiteral(": the events differ\n    ") +
                    QStringLiteral("expected").leftJustified(width) + QStringLiteral(" | raised");
    const qsizetype rows = std::max(expected.size(), raised.size());
    // Rows are matched by position, and "-" fills the shorter list. If "BeforeClick 3" and
    // "TabClick 3" were expected and only the first was raised, the second row starts with "! "
    // and shows "TabClick 3" against "-".
    for (qsizetype i = 0; i < rows; ++i) {
        const QString left = i < expected.size() ? expected[i] : QStringLiteral("-");
        const QString right = i < raised.size() ? raised[i] : QStringLiteral("-");
        table += QStringLiteral("\n  ") + QLatin1String(left == right ? "  " : "! ") +
                 left.leftJustified(width) + QStringLiteral(" | ") + right;
    }
    return table;
}

} // namespace conformance
