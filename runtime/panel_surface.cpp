/*
 * Sets up a named plain widget that neither Tab nor clicks focus.
 */
#include "runtime/panel_surface.h"

namespace rt {

PanelSurface::PanelSurface(QWidget* panel) : QWidget(panel) {
    setObjectName(QStringLiteral("surface"));
    setFocusPolicy(Qt::NoFocus);
}

} // namespace rt
