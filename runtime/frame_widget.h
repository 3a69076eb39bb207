#pragma once

#include <QGroupBox>

namespace rt {

// A captioned group that never takes the focus; its access key hands the focus to the
// first control inside it in the tab order.
class FrameWidget final : public QGroupBox {
public:
    explicit FrameWidget(QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    void focusFirstInside();
};

} // namespace rt
