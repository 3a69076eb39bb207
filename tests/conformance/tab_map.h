#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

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
    // A click on a tab that raised events, but no BeforeClick naming it: the first is
    // kept, to tell an event fault from a tab that is not there.
    void noteUnnamedClick(QPoint point, const QStringList& raised);
    void setRightClicksFound(bool found) { rightClicksFound_ = found; }
    // Whether right clicks found the tabs (TabRightClick over them).
    bool rightClicksFound() const { return rightClicksFound_; }
    // Why a tab may be missing: what the clicks on tabs raised instead of BeforeClick.
    QString missingTabReason(int tab) const;

    int step() const { return step_; }
    // Every tab that a click reached, 1-based.
    std::set<int> tabs() const;
    // The points a click reached a tab at, each standing for a step-sized square.
    QRect tabBounds() const;
    // The tab a click reached in the step-sized square that holds the point.
    std::optional<int> tabAt(QPoint point) const;
    // Any point inside `area` where a click reached a tab.
    std::optional<QPoint> hitInside(const QRect& area) const;
    // The edge the tabs stand on, 0 top, 1 left, 2 bottom, 3 right: whether the first
    // two tabs reached follow each other across or down, and which edge the band of all
    // tabs lies on, the page filling the rest; nullopt with fewer than two tabs, or when
    // the tabs fill the strip across their rows.
    std::optional<int> side() const;
    // How long a tab is along its row, as far as clicks reach it.
    int lengthAlong(int tab, bool vertical) const;
    // The first point where a click reached the tab outside `area`.
    std::optional<QPoint> hitOutside(int tab, const QRect& area) const;
    // How many of the scan's squares reach the tab: how much of it is in view.
    int areaOf(int tab) const;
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
    bool rightClicksFound_ = false;
    std::optional<QPoint> unnamedAt_;
    QStringList unnamedRaised_;
};

} // namespace conformance
