#include "runtime/frame_widget.h"

#include <QEvent>

namespace rt {

FrameWidget::FrameWidget(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

bool FrameWidget::event(QEvent* event) {
    // QGroupBox would return to the child focused last; the tab order decides here.
    if (event->type() == QEvent::Shortcut) {
        focusFirstInside();
        return true;
    }
    return QGroupBox::event(event);
}

void FrameWidget::focusFirstInside() {
    // The window sets the tab order over every focus stop, so walking the focus chain
    // from the window meets the stops in tab order.
    QWidget* top = window();
    for (QWidget* w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

} // namespace rt
