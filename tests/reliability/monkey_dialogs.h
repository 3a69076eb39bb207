#pragma once

#include "runtime/dialogs.h"
#include "tests/reliability/journal.h"

#include <optional>

namespace reliability {

// Answers every box with the current step's answers and writes it into the journal.
class MonkeyDialogs final : public rt::Dialogs {
public:
    explicit MonkeyDialogs(Journal& journal) : journal_(journal) {}

    void setAnswers(std::optional<QString> input, int message) {
        input_ = std::move(input);
        message_ = message;
    }

    int messageBox(const QString& prompt, int flags) override;
    QString inputBox(const QString& prompt, const QString& defaultText) override;

private:
    Journal& journal_;
    std::optional<QString> input_;
    int message_ = 1;
};

} // namespace reliability
