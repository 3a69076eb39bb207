#include "runtime/message_box_dialog.h"

#include "runtime/dialogs.h"
#include "runtime/message_icon.h"
#include "runtime/window_font.h"
#include "runtime/wrapping_label.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <vector>

namespace rt {

namespace {

struct ButtonChoice {
    QDialogButtonBox::StandardButton button;
    int answer;
    const char* name;
};

// The buttons in the order the flags count them for the default button.
std::vector<ButtonChoice> buttonsFor(int flags) {
    const ButtonChoice ok{QDialogButtonBox::Ok, MsgBox::Ok, "messageButtonOk"};
    const ButtonChoice cancel{QDialogButtonBox::Cancel, MsgBox::Cancel, "messageButtonCancel"};
    const ButtonChoice abort{QDialogButtonBox::Abort, MsgBox::Abort, "messageButtonAbort"};
    const ButtonChoice retry{QDialogButtonBox::Retry, MsgBox::Retry, "messageButtonRetry"};
    const ButtonChoice ignore{QDialogButtonBox::Ignore, MsgBox::Ignore, "messageButtonIgnore"};
    const ButtonChoice yes{QDialogButtonBox::Yes, MsgBox::Yes, "messageButtonYes"};
    const ButtonChoice no{QDialogButtonBox::No, MsgBox::No, "messageButtonNo"};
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

// What a box closed without a button press answers. Yes, the first button of Remove
// All's box, used to be that answer, so a box that went away under the user cleared
// every tab.
int answerThatChangesNothing(int flags) {
    switch (flags & 0x7) {
    case MsgBox::OkCancel:
    case MsgBox::YesNoCancel:
    case MsgBox::RetryCancel:
        return MsgBox::Cancel;
    case MsgBox::YesNo:
        return MsgBox::No;
    case MsgBox::AbortRetryIgnore:
        return MsgBox::Abort;
    default:
        return MsgBox::Ok;
    }
}

struct IconChoice {
    MessageIconKind kind;
    const char* name; // what assistive technology reads out
};

IconChoice iconFor(int flags) {
    switch (flags & 0x70) {
    case MsgBox::Critical:
        return {MessageIconKind::Critical, "Error"};
    case MsgBox::Question:
        return {MessageIconKind::Question, "Question"};
    case MsgBox::Exclamation:
        return {MessageIconKind::Exclamation, "Warning"};
    case MsgBox::Information:
        return {MessageIconKind::Information, "Information"};
    default:
        return {MessageIconKind::None, ""};
    }
}

QRect availableArea(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The text in a scroll area that is as large as the wrapped text, up to most of the
// screen's height.
QScrollArea* makeTextArea(QWidget* box, const QString& text, const QRect& available) {
    auto* label = new WrappingLabel(text);
    label->setObjectName(QStringLiteral("messageText"));
    label->setFont(box->font());
    // About 75 characters a line, as a message is comfortable to read, and never more
    // than half the screen.
    const int widest =
        std::max(1, std::min(label->fontMetrics().averageCharWidth() * 75, available.width() / 2));
    const int width = std::max(1, label->naturalWidth(widest));
    const int height = label->heightForWidth(width);
    label->setFixedSize(width, height);

    auto* area = new QScrollArea(box);
    area->setObjectName(QStringLiteral("messageTextArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(label);
    area->viewport()->setAutoFillBackground(false);
    label->setAutoFillBackground(false);
    // Decided here, once: left to itself the area shows a scroll bar while it is still
    // small, before it takes its size, and keeps it.
    const int tallest = available.height() * 6 / 10;
    const bool scrolls = height > tallest;
    area->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int scrollBar = scrolls ? area->verticalScrollBar()->sizeHint().width() : 0;
    area->setFixedSize(width + scrollBar, std::min(height, tallest));
    return area;
}

} // namespace

MessageBoxDialog::MessageBoxDialog(QWidget* parent, const QString& title, const QString& text,
                                   int flags)
    : QDialog(parent), text_(text), answer_(answerThatChangesNothing(flags)) {
    setObjectName(QStringLiteral("messageBox"));
    // First, since the text is measured in it.
    useWindowFont(this, parent);
    setWindowTitle(title);
    const QRect available = availableArea(parent);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int iconSize = 32;
    if (const IconChoice choice = iconFor(flags); choice.kind != MessageIconKind::None) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("messageIcon"));
        icon->setAccessibleName(QLatin1String(choice.name));
        const qreal ratio = parent ? parent->devicePixelRatioF() : devicePixelRatioF();
        icon->setPixmap(messageIcon(choice.kind, iconSize, ratio));
        layout->addWidget(icon, 0, 0, Qt::AlignTop);
        layout->setColumnMinimumWidth(
            0, iconSize + style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    }
    layout->addWidget(makeTextArea(this, text, available), 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->setRowMinimumHeight(0, iconSize);

    auto* buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("messageButtons"));
    buttonBox->setCenterButtons(true);
    const std::vector<ButtonChoice> choices = buttonsFor(flags);
    std::vector<QPushButton*> buttons;
    for (const ButtonChoice& choice : choices) {
        QPushButton* button = buttonBox->addButton(choice.button);
        button->setObjectName(QLatin1String(choice.name));
        // Plain captions, as a desktop message box has; the style's button pictures are
        // small bitmaps that blur at a ratio of 2.
        button->setIcon(QIcon());
        const int answer = choice.answer;
        connect(button, &QPushButton::clicked, this, [this, answer] {
            answer_ = answer;
            accept();
        });
        buttons.push_back(button);
    }
    layout->addWidget(buttonBox, 1, 0, 1, 2);

    const std::size_t wanted = static_cast<std::size_t>((flags & 0x300) >> 8);
    QPushButton* defaultButton = buttons[wanted < buttons.size() ? wanted : 0];
    defaultButton->setDefault(true);
    defaultButton->setFocus();
    useWindowFont(this, parent);
}

void MessageBoxDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(text_);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace rt
