#include "runtime/qt_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace rt {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
    const char* name;
};

// The buttons in the order the flags count them for the default button.
std::vector<ButtonChoice> buttonsFor(int flags) {
    const ButtonChoice ok{QMessageBox::Ok, MsgBox::Ok, "messageButtonOk"};
    const ButtonChoice cancel{QMessageBox::Cancel, MsgBox::Cancel, "messageButtonCancel"};
    const ButtonChoice abort{QMessageBox::Abort, MsgBox::Abort, "messageButtonAbort"};
    const ButtonChoice retry{QMessageBox::Retry, MsgBox::Retry, "messageButtonRetry"};
    const ButtonChoice ignore{QMessageBox::Ignore, MsgBox::Ignore, "messageButtonIgnore"};
    const ButtonChoice yes{QMessageBox::Yes, MsgBox::Yes, "messageButtonYes"};
    const ButtonChoice no{QMessageBox::No, MsgBox::No, "messageButtonNo"};
    switch (flags & 0x7) {
    case MsgBox::OkCancel:
        return {ok, cancel};
    case MsgBox::AbortRetryIgnore:
        return {abort, retry, ignore};
    case MsgBox::YesNoCancel:
        return {yes, no, cancel};
    case MsgBox::YesNo:
        return {yes, no};
    case MsgBox::RetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

QMessageBox::Icon iconFor(int flags) {
    switch (flags & 0x70) {
    case MsgBox::Critical:
        return QMessageBox::Critical;
    case MsgBox::Question:
        return QMessageBox::Question;
    case MsgBox::Exclamation:
        return QMessageBox::Warning;
    case MsgBox::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}

int QtDialogs::messageBox(const QString& prompt, int flags) {
    QMessageBox box(parent_);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(title_);
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setIcon(iconFor(flags));

    const std::vector<ButtonChoice> choices = buttonsFor(flags);
    std::vector<QPushButton*> buttons;
    int escapeAnswer = 0;
    for (const ButtonChoice& choice : choices) {
        QPushButton* button = box.addButton(choice.button);
        button->setObjectName(QLatin1String(choice.name));
        buttons.push_back(button);
        if (choice.answer == MsgBox::Cancel || choices.size() == 1) {
            box.setEscapeButton(button);
            escapeAnswer = choice.answer;
        }
    }
    const std::size_t wanted = static_cast<std::size_t>((flags & 0x300) >> 8);
    box.setDefaultButton(buttons[wanted < buttons.size() ? wanted : 0]);

    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return choices[i].answer;
    // Closed without a button, as when the window goes away under it.
    return escapeAnswer ? escapeAnswer : choices.front().answer;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& defaultText) {
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title_);

    auto* label = new QLabel(&dialog);
    label->setObjectName(QStringLiteral("inputPrompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(prompt);

    auto* text = new QLineEdit(&dialog);
    text->setObjectName(QStringLiteral("inputText"));
    text->setText(defaultText);
    text->selectAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Vertical, &dialog);
    buttons->setObjectName(QStringLiteral("inputButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("inputButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("inputButtonCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The prompt beside the buttons, the answer across the bottom.
    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(label, 0, 0, Qt::AlignTop);
    layout->addWidget(buttons, 0, 1);
    layout->addWidget(text, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    text->setFocus();

    if (dialog.exec() != QDialog::Accepted)
        return {};
    return text->text();
}

} // namespace rt
