#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace reliability {

// What the window did during one step, in the order it happened, as seen from outside:
// the events the strip raised, the focus entering or leaving it, the boxes it opened,
// the draws it took and the commands that ran.
struct JournalEntry {
    enum Kind { StripEvent, FocusIn, FocusOut, MessageBox, InputBox, Draw, CommandRan };
    explicit JournalEntry(Kind entryKind, int entryNumber = 0)
        : kind(entryKind), number(entryNumber) {}

    Kind kind;
    int number = 0;       // event id, box flags or answer, command index
    std::int32_t tab = 0; // lTab of BeforeClick and TabClick
    QString text;         // the prompt of a box
    QString extra;        // the default text of an input box
    QString result;       // the text an input box gave back
    double value = 0;     // a draw, or the answer a message box gave back
};

using Journal = std::vector<JournalEntry>;

} // namespace reliability
