#include "tests/reliability/tab_edge.h"

#include <QList>

namespace reliability {

TabPlacement placeTabs(const std::vector<QRect>& tabs, QRect view, QRect client, bool vertical) {
    TabPlacement placement;
    QRect shown;
    QList<int> rowStarts;
    for (int i = 0; i < int(tabs.size()); ++i) {
        // A tab scrolled wholly out of a strip too short for it was taken as standing
        // beyond the client area, on the wrong edge.
        const QRect part = tabs[std::size_t(i)] & view;
        if (part.isEmpty())
            continue;
        if (!placement.firstShown) {
            placement.firstShown = i;
            placement.firstShownPart = part;
        }
        shown |= part;
        const int start = vertical ? part.left() : part.top();
        if (!rowStarts.contains(start))
            rowStarts << start;
    }
    placement.rows = int(rowStarts.size());
    if (!placement.firstShown)
        return placement;
    if (shown.bottom() < client.top())
        placement.edge = 0;
    else if (shown.right() < client.left())
        placement.edge = 1;
    else if (shown.top() > client.bottom())
        placement.edge = 2;
    else if (shown.left() > client.right())
        placement.edge = 3;
    return placement;
}

} // namespace reliability
