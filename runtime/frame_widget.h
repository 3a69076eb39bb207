#pragma once

#include <QGroupBox>

namespace rt {

// A captioned group that never takes the focus; its access key hands the focus to the
// first control inside it in the tab order. Its caption sits on the border's top line,
// as a desktop frame draws it, so the controls placed for such a frame lie inside it.
class FrameWidget final : public QGroupBox {
public:
    explicit FrameWidget(QWidget* parent);

    // Where the border's lines run: its top edge at half the caption's height.
    QRect borderRect() const;
    // The border's thickness inside borderRect.
    static constexpr int BorderWidth = 2;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void focusFirstInside();
    QRect captionRect() const;
};

} // namespace rt
