#include "runtime/one_box_at_a_time.h"

namespace rt {

namespace {

// Counts a box as open for as long as it is, also when it ends with an exception.
class OpenBox {
public:
    explicit OpenBox(int& open) : open_(open) { ++open_; }
    ~OpenBox() { --open_; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

private:
    int& open_;
};

} // namespace

int OneBoxAtATime::messageBox(const QString& prompt, int flags) {
    int answer = 0;
    {
        const OpenBox box(open_);
        answer = boxes_->messageBox(prompt, flags);
    }
    showWaitingErrors();
    return answer;
}

QString OneBoxAtATime::inputBox(const QString& prompt, const QString& defaultText) {
    QString answer;
    {
        const OpenBox box(open_);
        answer = boxes_->inputBox(prompt, defaultText);
    }
    showWaitingErrors();
    return answer;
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
        const OpenBox box(open_);
        boxes_->messageBox(description, MsgBox::Critical);
    }
}

} // namespace rt
