#pragma once

#include <QWidget>

#include <functional>

namespace rt {

// The top-level widget of a window; it tells the window of every change of its size.
class FormWindow final : public QWidget {
public:
    FormWindow();
    void onResized(std::function<void()> handler) { resized_ = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> resized_;
};

} // namespace rt
