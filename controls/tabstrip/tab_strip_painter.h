#pragma once

#include "tabstrip/tab_strip_snapshot.h"

class QPainter;
class QWidget;

namespace controls {

class TabShapeCache;

// Draws a snapshot of the strip with the widget's style, so that it looks native:
// the page frame, the tabs or buttons, their labels (turned on the sides), the
// separators, the focus and the scroll arrows.
class TabStripPainter {
public:
    TabStripPainter(QPainter& painter, const QWidget& widget, const TabStripSnapshot& snapshot,
                    TabShapeCache& shapes)
        : painter_(painter), widget_(widget), snapshot_(snapshot), shapes_(shapes) {}

    void paint();

private:
    void paintPage();
    void paintTabShape(const TabPaintItem& tab);
    void paintButtonShape(const TabPaintItem& tab);
    void paintLabel(const TabPaintItem& tab);
    void paintFocus(const TabPaintItem& tab);
    bool showsFocusMark() const;
    void paintSeparators();
    void paintArrows();

    QPainter& painter_;
    const QWidget& widget_;
    const TabStripSnapshot& snapshot_;
    TabShapeCache& shapes_;
};

} // namespace controls
