/*
 * Answers message and input boxes for the current step and journals the outcome. Without real
 * boxes the set answer is returned at once. With them, the reply is queued first and the blocking
 * box opened second, so that the box's own event loop runs the reply.
 */
#include "tests/reliability/monkey_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace reliability {

namespace {

QWidget* openBox(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String(name))
            return top;
    return nullptr;
}

const char* buttonFor(int answer) {
    switch (answer) {
    case 1:
        return "messageButtonOk";
    case 2:
        return "messageButtonCancel";
    case 6:
        return "messageButtonYes";
    case 7:
        return "messageButtonNo";
    default:
        return nullptr;
    }
}

// Runs `answer` on the box once its modal loop runs, trying again for a while if it
// has not shown yet.
void whenShown(const char* name, std::function<void(QWidget*)> answer, int tries = 200) {
    // Each retry is a new zero timer, which lets the event loop work on showing the box in
    // between. The defaults give one look and up to 200 more.
    QTimer::singleShot(0, qApp, [name, answer = std::move(answer), tries] {
        if (QWidget* box = openBox(name))
            answer(box);
        else if (tries > 0)
            whenShown(name, answer, tries - 1);
    });
}

} // namespace

int MonkeyDialogs::messageBox(const QString& prompt, int flags) {
    JournalEntry entry(JournalEntry::MessageBox);
    entry.number = flags;
    entry.text = prompt;
    int answer = message_;
    if (real_) {
        // Copied, since the reply runs later from the event loop and must not depend on the
        // members by then.
        const int wanted = message_;
        whenShown("messageBox", [wanted](QWidget* box) {
            const char* name = buttonFor(wanted);
            auto* button = name ? box->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
            if (button)
                button->click();
            else
                box->close(); // no such button: the box is closed as a user closes it
        });
        // What the box returns replaces the wanted answer, so the journal holds the real outcome
        // even where the wanted button does not exist.
        answer = real_->messageBox(prompt, flags);
    }
    entry.value = answer;
    // Written after the box has closed, so anything journalled while it was open comes before this
    // entry.
    journal_.push_back(entry);
    return answer;
}

QString MonkeyDialogs::inputBox(const QString& prompt, const QString& defaultText) {
    JournalEntry entry(JournalEntry::InputBox);
    entry.text = prompt;
    entry.extra = defaultText;
    QString answer = input_ ? *input_ : defaultText;
    if (real_) {
        const std::optional<QString> typed = input_;
        whenShown("inputBox", [typed](QWidget* box) {
            // With no typed text the line edit keeps the default, and OK accepts it.
            if (typed)
                if (auto* text = box->findChild<QLineEdit*>(QStringLiteral("inputText")))
                    text->setText(*typed);
            if (auto* ok = box->findChild<QAbstractButton*>(QStringLiteral("inputButtonOk")))
                ok->click();
        });
        answer = real_->inputBox(prompt, defaultText);
    }
    entry.result = answer;
    journal_.push_back(entry);
    return answer;
}

} // namespace reliability
