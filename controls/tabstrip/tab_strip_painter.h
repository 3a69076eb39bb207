#pragma once

#include "tabstrip/tab_strip_snapshot.h"

class QPainter;
class QWidget;

namespace controls {

class PageFrameCache;
class TabLabelCache;
class TabShapeCache;

// Draws a snapshot of the strip with the widget's style, so that it looks native:
// the page frame, the tabs or buttons, their labels (turned on the sides), the
// separators, the focus and the scroll arrows.
class TabStripPainter {
public:
    // Without a frame or a label cache, the page and the labels are drawn afresh.
    TabStripPainter(QPainter& painter, const QWidget& widget, const TabStripSnapshot& snapshot,
                    TabShapeCache& shapes, PageFrameCache* frames = nullptr,
                    TabLabelCache* labels = nullptr)
        : painter_(painter), widget_(widget), snapshot_(snapshot), shapes_(shapes), frames_(frames),
          labels_(labels) {}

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
    PageFrameCache* frames_;
    TabLabelCache* labels_;
};

} // namespace controls
