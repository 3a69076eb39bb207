#pragma once

#include "tabstrip/tab_layout.h"

#include <QImage>
#include <QLine>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace controls {

// One tab as it is to be drawn.
struct TabPaintItem {
    int index = 0;
    QRect rect;
    QString caption;
    QImage image; // null: no image
    // The caption's advance in the strip's font, as the layout measured it; negative
    // when not known, and the painter measures it itself.
    double captionAdvance = -1;
    bool selected = false;
    bool hovered = false;
    bool focused = false;   // the strip has the focus and this is the selected tab
    bool joinsPage = false; // a tab of the row next to the page, in the tab look
    TabRowPosition position = TabRowPosition::Only;
    bool previousSelected = false;
    bool nextSelected = false;
};

// Everything the painter needs, taken at once from the layout and the tabs, so that a
// test can check what will be drawn without reading pixels.
struct TabStripSnapshot {
    explicit TabStripSnapshot(const TabMetrics& strip) : metrics(strip) {}

    TabMetrics metrics;
    QSize size;
    TabStyle style;
    std::vector<TabPaintItem> tabs;
    QRect tabArea;
    QRect pageRect;
    QRect clientRect;
    std::vector<QLine> separators;
    bool scrolls = false;
    QRect backArrow, forwardArrow;
    bool canScrollBack = false, canScrollForward = false;
    std::optional<ScrollArrow> pressedArrow;
};

} // namespace controls
