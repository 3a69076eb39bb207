#include "runtime/panel_surface.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace rt {

PanelSurface::PanelSurface(QWidget* panel) : QWidget(panel) {
    setObjectName(QStringLiteral("surface"));
    setFocusPolicy(Qt::NoFocus);
}

void PanelSurface::paintEvent(QPaintEvent*) {
    if (!parentWidget() || !parentWidget()->hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace rt
