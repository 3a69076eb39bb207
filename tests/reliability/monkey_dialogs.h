#pragma once

#include "runtime/dialogs.h"
#include "tests/reliability/journal.h"

#include <memory>
#include <optional>

namespace reliability {

// Answers every box with the current step's answers and writes it, with the answer it
// gave, into the journal. With real boxes the runtime's own Qt boxes open and are
// answered through their modal loops, by their buttons as a user would.
class MonkeyDialogs final : public rt::Dialogs {
public:
    explicit MonkeyDialogs(Journal& journal, std::unique_ptr<rt::Dialogs> real = nullptr)
        : journal_(journal), real_(std::move(real)) {}

    void setAnswers(std::optional<QString> input, int message) {
        input_ = std::move(input);
        message_ = message;
    }

    int messageBox(const QString& prompt, int flags) override;
    QString inputBox(const QString& prompt, const QString& defaultText) override;

private:
    Journal& journal_;
    std::unique_ptr<rt::Dialogs> real_;
    std::optional<QString> input_;
    int message_ = 1;
};

} // namespace reliability
