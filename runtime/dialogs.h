#pragma once

#include <QString>

class QWidget;

namespace rt {

// Message box flags and answers, as the window's procedures pass and compare them.
namespace MsgBox {
// Plain ints, since the flags are added up: icon + buttons + default button.
inline constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                     RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
inline constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace MsgBox

// The modal boxes the window opens. Both are titled with the application title and
// show every text as plain text. Tests substitute a scripted implementation.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns the answer of the button pressed (MsgBox::Answer).
    virtual int messageBox(const QString& prompt, int flags) = 0;
    // Returns the text left in the box; the empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& defaultText) = 0;
};

} // namespace rt
