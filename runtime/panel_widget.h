#pragma once

#include <QFrame>

namespace rt {

class PanelSurface;

// A panel: an optional one-pixel border around a surface that holds the children. The
// panel itself is a focus stop.
class PanelWidget final : public QFrame {
public:
    explicit PanelWidget(QWidget* parent);

    QWidget* surface() const;
    void setBorder(bool border);
    // Fits the surface inside the border; called whenever the size or border changes,
    // also while hidden, when Qt holds the resize event back.
    void layoutSurface();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PanelSurface* surface_;
};

} // namespace rt
