#pragma once

#include <QFrame>

namespace rt {

class PanelSurface;

// A panel: an optional one-pixel border around a surface that holds the children. The
// panel itself is a focus stop, and shows no mark while it has the focus: its focus
// frame filled the whole panel, and the frame in it, with the style's focus tint.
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

private:
    PanelSurface* surface_;
};

} // namespace rt
