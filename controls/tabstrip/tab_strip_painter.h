#pragma once

#include "tabstrip/tab_strip_snapshot.h"

class QPainter;
class QWidget;

namespace controls {

// Draws a snapshot of the strip with the widget's style, so that it looks native:
// the page frame, the tabs or buttons, their labels (turned on the sides), the
// separators, the focus and the scroll arrows.
class TabStripPainter {
public:
    TabStripPainter(QPainter& painter, const QWidget& widget, const TabStripSnapshot& snapshot)
        : painter_(painter), widget_(widget), snapshot_(snapshot) {}

    void paint();

private:
    void paintPage();
    void paintTabShape(const TabPaintItem& tab);
    void paintButtonShape(const TabPaintItem& tab);
    void paintLabel(const TabPaintItem& tab);
    void paintFocus(const TabPaintItem& tab, const QRect& labelRect);
    void paintSeparators();
    void paintArrows();

    QPainter& painter_;
    const QWidget& widget_;
    const TabStripSnapshot& snapshot_;
};

} // namespace controls
