#pragma once

#include "runtime/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace rt {

// The message and input boxes on Qt: modal to the window, titled with the application
// title, in the window's font, every text plain. The widgets are named (messageBox,
// messageText, inputBox, inputPrompt, inputText, and a name per button) so that tests
// can find and drive them.
class QtDialogs final : public Dialogs {
public:
    QtDialogs(QWidget* parent, QString title);

    int messageBox(const QString& prompt, int flags) override;
    QString inputBox(const QString& prompt, const QString& defaultText) override;

private:
    QPointer<QWidget> parent_;
    QString title_;
};

} // namespace rt
