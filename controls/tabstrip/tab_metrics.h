#pragma once

namespace controls {

// Lengths of the strip's parts, in device-independent pixels. The layout and the
// painter take them from here so that what is hit is what is drawn.
struct TabMetrics {
    // Between the strip's start edge and its first tab, and at the far end of a row.
    int stripMargin = 2;
    // The page frame around the client area in the tab look.
    int pageFrame = 2;
    // Between neighbouring buttons in a row, and between rows of buttons.
    int buttonSpacing = 3;
    // Between the buttons and the client area: buttons have no page to join.
    int buttonClientGap = 3;
    // The length of each scroll arrow button along the strip.
    int arrowLength = 17;
    // Inside a tab: from its ends to the label, and from its sides to the label.
    int labelPaddingAlong = 6;
    int labelPaddingAcross = 3;
    int iconSize = 16;
    int iconTextGap = 4;
};

} // namespace controls
