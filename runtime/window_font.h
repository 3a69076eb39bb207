#pragma once

#include <QWidget>

namespace rt {

// Gives a box and every part of it the font of the window it opens over. A window does
// not pass its font to the windows it opens, and a label or a line edit created in the
// box kept the desktop's font of its class even when the box itself took the window's.
inline void useWindowFont(QWidget* box, const QWidget* window) {
    if (!window)
        return;
    const QFont font = window->font();
    box->setFont(font);
    for (QWidget* part : box->findChildren<QWidget*>())
        part->setFont(font);
}

} // namespace rt
