#include "tab_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace conformance {

namespace {

// How far inside the strip's edge a tab may start: a frame, a selected tab's margin.
constexpr int EdgeInset = 4;

} // namespace

std::set<int> TabMap::tabs() const {
    std::set<int> seen;
    for (const auto& [point, tab] : hits_)
        seen.insert(tab);
    return seen;
}

QRect TabMap::tabBounds() const {
    QRect bounds;
    for (const auto& [point, tab] : hits_)
        bounds |= QRect(point.first, point.second, step_, step_);
    return bounds;
}

std::optional<int> TabMap::tabAt(QPoint point) const {
    for (const auto& [at, tab] : hits_)
        if (QRect(at.first, at.second, step_, step_).contains(point))
            return tab;
    return std::nullopt;
}

std::optional<QPoint> TabMap::hitInside(const QRect& area) const {
    for (const auto& [point, tab] : hits_)
        if (area.contains(point.first, point.second))
            return QPoint(point.first, point.second);
    return std::nullopt;
}

QPoint TabMap::centreOf(int tab) const {
    long long x = 0, y = 0, n = 0;
    for (const auto& [point, hit] : hits_) {
        if (hit != tab)
            continue;
        x += point.first;
        y += point.second;
        ++n;
    }
    return n == 0 ? QPoint() : QPoint(int(x / n), int(y / n));
}

std::optional<QPoint> TabMap::hitOutside(int tab, const QRect& area) const {
    for (const auto& [point, hit] : hits_)
        if (hit == tab && !area.contains(point.first, point.second))
            return QPoint(point.first, point.second);
    return std::nullopt;
}

int TabMap::areaOf(int tab) const {
    return int(std::count_if(hits_.begin(), hits_.end(),
                             [tab](const auto& hit) { return hit.second == tab; }));
}

std::optional<QPoint> TabMap::pointOf(int tab) const {
    const QPoint centre = centreOf(tab);
    std::optional<QPoint> nearest;
    for (const auto& [point, hit] : hits_) {
        const QPoint here(point.first, point.second);
        if (hit == tab &&
            (!nearest || (here - centre).manhattanLength() < (*nearest - centre).manhattanLength()))
            nearest = here;
    }
    return nearest;
}

std::optional<int> TabMap::side() const {
    const std::set<int> seen = tabs();
    if (seen.size() < 2)
        return std::nullopt;
    const QPoint first = centreOf(*seen.begin());
    const QPoint second = centreOf(*std::next(seen.begin()));
    // Tabs of one row follow each other along the edge they stand on.
    const bool along = std::abs(second.x() - first.x()) >= std::abs(second.y() - first.y());
    // The band of tabs touches its edge; the page lies between it and the far edge,
    // however deep a band of many rows is.
    const QRect band = tabBounds();
    // Tabs that fill the strip across their row, in a strip too shallow for them or in
    // rows of one tab each in a narrow one, leave no page to tell their edge by. They
    // may stand a frame's width inside the strip's edges.
    const int from = along ? band.top() : band.left();
    const int to = along ? band.bottom() : band.right();
    const int depth = along ? size_.height() : size_.width();
    const int inset = step_ + EdgeInset;
    if (from <= inset && to >= depth - 1 - inset)
        return std::nullopt;
    const bool nearEdge = from <= depth - 1 - to;
    if (along)
        return nearEdge ? 0 : 2;
    return nearEdge ? 1 : 3;
}

int TabMap::lengthAlong(int tab, bool vertical) const {
    int first = std::numeric_limits<int>::max(), last = std::numeric_limits<int>::min();
    for (const auto& [point, hit] : hits_) {
        if (hit != tab)
            continue;
        const int along = vertical ? point.second : point.first;
        first = std::min(first, along);
        last = std::max(last, along);
    }
    return first > last ? 0 : last - first + step_;
}

void TabMap::noteUnnamedClick(QPoint point, const QStringList& raised) {
    if (unnamedAt_)
        return;
    unnamedAt_ = point;
    unnamedRaised_ = raised;
}

QString TabMap::missingTabReason(int tab) const {
    QString reason = QStringLiteral("no click reaches tab ") + QString::number(tab);
    if (unnamedAt_)
        reason += QStringLiteral(": a click on a tab at %1, %2 raised \"%3\", no BeforeClick "
                                 "naming it (an event fault)")
                      .arg(unnamedAt_->x())
                      .arg(unnamedAt_->y())
                      .arg(unnamedRaised_.join(QStringLiteral(", ")));
    else if (!tabs().empty())
        reason += QStringLiteral("; clicks reach tabs ") + [this] {
            QStringList names;
            for (int t : tabs())
                names << QString::number(t);
            return names.join(QLatin1Char(' '));
        }();
    return reason;
}

int TabMap::rowsAcross(bool vertical) const {
    // Measured across the rows only: a strip that scrolls its row when the scan
    // presses its arrows moves its tabs along the row, never across it.
    std::map<int, std::pair<int, int>> extents; // per tab, its first and last line across
    for (const auto& [point, tab] : hits_) {
        const int across = vertical ? point.first : point.second;
        auto [it, fresh] = extents.try_emplace(tab, across, across);
        if (!fresh) {
            it->second.first = std::min(it->second.first, across);
            it->second.second = std::max(it->second.second, across);
        }
    }
    if (extents.empty())
        return 0;
    int band = 0, thickest = 0;
    int first = std::numeric_limits<int>::max(), last = std::numeric_limits<int>::min();
    for (const auto& [tab, extent] : extents) {
        thickest = std::max(thickest, extent.second - extent.first + step_);
        first = std::min(first, extent.first);
        last = std::max(last, extent.second);
    }
    band = last - first + step_;
    // A raised selected tab stands out by a few pixels, a second row by a whole tab.
    // The thickest tab, since one that scrolls into view during the scan is met on
    // fewer lines than it covers.
    return int(std::lround(double(band) / thickest));
}

} // namespace conformance
