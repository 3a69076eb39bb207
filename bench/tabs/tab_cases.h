#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

// The edge the tabs stand on, in the order and with the values of the Align member.
enum class Edge { Top = 0, Left = 1, Bottom = 2, Right = 3 };

const char* edgeName(Edge edge);
inline bool isSideEdge(Edge edge) {
    return edge == Edge::Left || edge == Edge::Right;
}

// Both strips get these captions and icons, so only the code under test differs.
QString tabCaption(int index);
int tabImageIndex(int index);
const std::vector<QImage>& tabIcons(); // 16 x 16
// The strip's size; every iteration moves it by a pixel along the tabs so both sides
// really lay out again instead of reusing the previous geometry.
QSize stripSize(Edge edge, bool nudged);

inline constexpr int tabCounts[] = {6, 10, 100, 1000, 10000};
// The largest count of a quick run.
inline constexpr int QuickTabCount = 1000;
inline constexpr Edge edges[] = {Edge::Top, Edge::Left, Edge::Bottom, Edge::Right};

} // namespace bench
