#pragma once

#include <QDialog>
#include <QString>

namespace rt {

// The message box: an icon, the text wrapped to a readable width (scrolling when it is
// taller than most of the screen), and the buttons the flags ask for. It takes the font
// of the window it opens over. The parts are named (messageIcon, messageText, and a
// name per button) so that tests can find and drive them.
class MessageBoxDialog final : public QDialog {
    Q_OBJECT
public:
    // `flags` as the window adds them up: buttons + icon + default button.
    MessageBoxDialog(QWidget* parent, const QString& title, const QString& text, int flags);

    // The answer of the button pressed. A box that ends any other way (Escape, its
    // close button, reject(), hide() or close() from code) answers what changes nothing:
    // No, Cancel, OK alone, or Abort.
    int answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
    int answer_;
};

} // namespace rt
