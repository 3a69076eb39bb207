#pragma once

class QWidget;

namespace controls {

// Lengths of the strip's parts, in device-independent pixels. The widget holds one,
// taken from its style and font, and hands it to the layout, the snapshot and the
// painter, so that what is hit is what is drawn. The initial values serve where a
// style has no metric of its own.
struct TabMetrics {
    // Between the strip's start edge and its first tab, and at the far end of a row.
    int stripMargin = 2;
    // The page frame around the client area in the tab look.
    int pageFrame = 2;
    // How far the row next to the page reaches over the page's border, so that the
    // selected tab can cover the border under it and join the page.
    int pageOverlap = 2;
    // Between neighbouring buttons in a row, and between rows of buttons. Even, so an
    // etched separator of two lines has the same room on both sides.
    int buttonSpacing = 4;
    int separatorWidth = 2;
    // Between the buttons and the client area: buttons have no page to join.
    int buttonClientGap = 3;
    // The length of each scroll arrow button along the strip.
    int arrowLength = 17;
    // Inside a tab: from its ends to the label, and from its sides to the label.
    int labelPaddingAlong = 6;
    int labelPaddingAcross = 3;
    int iconSize = 16;
    int iconTextGap = 4;
    // The room the size hint leaves for the page, beside the rows.
    int pageHintThickness = 0;

    // The lengths that the widget's style and font give.
    static TabMetrics of(const QWidget& widget);

    bool operator==(const TabMetrics&) const = default;
};

} // namespace controls
