/*
 * Keeps a frame and its inner surface in step: a border change and a resize both end in
 * layoutSurface, which reads the border back from the frame style.
 */
#include "runtime/panel_widget.h"

#include "runtime/panel_surface.h"

namespace rt {

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent), surface_(new PanelSurface(this)) {
    setFocusPolicy(Qt::StrongFocus);
    // The panels lie over the tab strip and must hide what is under them.
    setAutoFillBackground(true);
    setBorder(true);
}

QWidget* PanelWidget::surface() const {
    return surface_;
}

void PanelWidget::setBorder(bool border) {
    setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    layoutSurface();
}

void PanelWidget::layoutSurface() {
    const int border = frameStyle() == QFrame::NoFrame ? 0 : 1;
    // A bordered panel of 100 by 50 gives a surface of 98 by 48; a width of 1 gives 0, not -1.
    surface_->setGeometry(border, border, std::max(0, width() - 2 * border),
                          std::max(0, height() - 2 * border));
}

void PanelWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutSurface();
}

} // namespace rt
