#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace conformance {

// Which tab, if any, a click at each point of a strip lands on, as the strip's own
// click events told it: a measure of where the tabs are that does not ask the strip.
class TabMap {
public:
    TabMap(QSize size, int step) : size_(size), step_(step) {}

    void record(QPoint point, int tab) { hits_[{point.x(), point.y()}] = tab; }

    int step() const { return step_; }
    // Every tab that a click reached, 1-based.
    std::set<int> tabs() const;
    // The points a click reached a tab at, each standing for a step-sized square.
    QRect tabBounds() const;
    // Any point inside `area` where a click reached a tab.
    std::optional<QPoint> hitInside(const QRect& area) const;
    // The edge the tabs stand on, 0 top, 1 left, 2 bottom, 3 right, told by where the
    // first two tabs reached lie to each other; nullopt with fewer than two.
    std::optional<int> side() const;
    // A point where a click reaches the tab, near its middle.
    std::optional<QPoint> pointOf(int tab) const;
    // How many rows the tabs stand in: the depth of the band of tabs across the rows,
    // in the thickness of its thickest tab.
    int rowsAcross(bool vertical) const;

private:
    QPoint centreOf(int tab) const;

    QSize size_;
    int step_;
    std::map<std::pair<int, int>, int> hits_;
};

} // namespace conformance
