#include "tests/reliability/monkey_dialogs.h"

namespace reliability {

int MonkeyDialogs::messageBox(const QString& prompt, int flags) {
    JournalEntry entry(JournalEntry::MessageBox);
    entry.number = flags;
    entry.text = prompt;
    journal_.push_back(entry);
    return message_;
}

QString MonkeyDialogs::inputBox(const QString& prompt, const QString& defaultText) {
    JournalEntry entry(JournalEntry::InputBox);
    entry.text = prompt;
    entry.extra = defaultText;
    journal_.push_back(entry);
    return input_ ? *input_ : defaultText;
}

} // namespace reliability
