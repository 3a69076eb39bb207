#pragma once

#include "runtime/dialogs.h"

#include <deque>
#include <memory>

namespace rt {

// The form's boxes, never more than one open at a time. An error raised while a box is
// open (by a handler that the box's own loop runs) waits, and is shown once that box
// has closed: none is lost and none is stacked on another.
class OneBoxAtATime final : public Dialogs {
public:
    explicit OneBoxAtATime(std::unique_ptr<Dialogs> boxes) : boxes_(std::move(boxes)) {}

    int messageBox(const QString& prompt, int flags) override;
    QString inputBox(const QString& prompt, const QString& defaultText) override;

    // Shows the description in an error box now, or after the open box has closed.
    void showError(const QString& description);

private:
    // Runs the box, counted as open, then shows the errors that waited for it.
    template <typename Ask> auto asked(Ask ask);
    void showWaitingErrors();

    std::unique_ptr<Dialogs> boxes_;
    int open_ = 0;
    std::deque<QString> waiting_;
};

} // namespace rt
