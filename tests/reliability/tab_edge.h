#pragma once

#include <QRect>

#include <optional>
#include <vector>

namespace reliability {

// Where a strip's tabs stand, measured from their rectangles as assistive technology
// gives them, all in the strip's coordinates.
struct TabPlacement {
    std::optional<int> firstShown; // the first tab with a part in view
    QRect firstShownPart;          // that part
    // 0 top, 1 left, 2 bottom, 3 right of the client area; none when the tabs in view
    // overlap it, or no tab is in view.
    std::optional<int> edge;
    int rows = 0;
};

// `view` is where tabs can be seen: a tab list reports the rectangles of tabs scrolled
// out of it too.
TabPlacement placeTabs(const std::vector<QRect>& tabs, QRect view, QRect client, bool vertical);

} // namespace reliability
