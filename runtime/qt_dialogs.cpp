/*
 * Runs each box with exec, so the caller waits in a nested event loop until the box closes and
 * then gets its answer. In the input box the OK click does two things: the button box's accepted
 * signal closes the dialog, and a flag marks the typed text as the answer.
 */
#include "runtime/qt_dialogs.h"

#include "runtime/message_box_dialog.h"
#include "runtime/window_font.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace rt {

QtDialogs::QtDialogs(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}

int QtDialogs::messageBox(const QString& prompt, int flags) {
    MessageBoxDialog box(parent_, title_, prompt, flags);
    box.exec();
    return box.answer();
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
    // QLineEdit keeps 32,767 characters by default and drops the rest without a word.
    text->setMaxLength(std::numeric_limits<int>::max());
    // Comes after the limit is raised, or a longer default would be cut to 32,767 characters.
    text->setText(defaultText);
    text->selectAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Vertical, &dialog);
    buttons->setObjectName(QStringLiteral("inputButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("inputButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("inputButtonCancel"));
    // Plain captions, as in the message box.
    for (QAbstractButton* button : buttons->buttons())
        button->setIcon(QIcon());
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Only OK gives the answer; a box that ends any other way was cancelled.
    bool okPressed = false;
    // The dialog may already be closing when this runs, but exec returns only after the click is
    // fully delivered, so the flag is set by then.
    QObject::connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked,
                     [&okPressed] { okPressed = true; });

    // The prompt beside the buttons, the answer across the bottom.
    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(label, 0, 0, Qt::AlignTop);
    layout->addWidget(buttons, 0, 1);
    layout->addWidget(text, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    text->setFocus();
    // Comes once all the children exist, since it sets the font on those it finds at that moment.
    useWindowFont(&dialog, parent_);

    dialog.exec();
    // Any end without an OK click gives a null QString, even when text was typed.
    return okPressed ? text->text() : QString();
}

} // namespace rt
