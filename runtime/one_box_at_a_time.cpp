#include "runtime/one_box_at_a_time.h"

#include <QScopeGuard>

namespace rt {

template <typename Ask> auto OneBoxAtATime::asked(Ask ask) {
    decltype(ask()) answer{};
    {
        // Counted as open for as long as it is, also when it ends with an exception.
        ++open_;
        const auto closed = qScopeGuard([this] { --open_; });
        answer = ask();
    }
    showWaitingErrors();
    return answer;
}

int OneBoxAtATime::messageBox(const QString& prompt, int flags) {
    return asked([&] { return boxes_->messageBox(prompt, flags); });
}

QString OneBoxAtATime::inputBox(const QString& prompt, const QString& defaultText) {
    return asked([&] { return boxes_->inputBox(prompt, defaultText); });
}

void OneBoxAtATime::showError(const QString& description) {
    waiting_.push_back(description);
    showWaitingErrors();
}

void OneBoxAtATime::showWaitingErrors() {
    // Errors raised while one of these is open join the queue behind it.
    while (open_ == 0 && !waiting_.empty()) {
        const QString description = waiting_.front();
        waiting_.pop_front();
        ++open_;
        const auto closed = qScopeGuard([this] { --open_; });
        boxes_->messageBox(description, MsgBox::Critical);
    }
}

} // namespace rt
