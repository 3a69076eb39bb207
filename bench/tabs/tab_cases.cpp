/*
 * Supplies repeatable captions, icons and sizes for the strips being compared. Captions and images
 * run on the same cycle of six, so an index gives the same tab content wherever it is used.
 */
#include "bench/tabs/tab_cases.h"

#include <QColor>
#include <QPainter>

namespace bench {

const char* edgeName(Edge edge) {
    switch (edge) {
    case Edge::Top:
        return "Top";
    case Edge::Left:
        return "Left";
    case Edge::Bottom:
        return "Bottom";
    case Edge::Right:
        return "Right";
    }
    return "?";
}

QString tabCaption(int index) {
    static const char* const words[] = {"Editor",  "Editor Format", "General",
                                        "Docking", "Environment",   "Advanced"};
    // Index 7 takes words[1] and the number 8, giving "Editor Format 8"; a negative index would
    // read outside the array.
    return QString::fromLatin1(words[index % 6]) + QLatin1Char(' ') + QString::number(index + 1);
}

int tabImageIndex(int index) {
    return index % 6;
}

const std::vector<QImage>& tabIcons() {
    static const std::vector<QImage> icons = [] {
        std::vector<QImage> made;
        for (int i = 0; i < 6; ++i) {
            QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
            icon.fill(Qt::transparent);
            QPainter painter(&icon);
            painter.setBrush(QColor::fromHsv(i * 60, 200, 220));
            painter.drawEllipse(1, 1, 14, 14);
            made.push_back(icon);
        }
        return made;
    }();
    return icons;
}

QSize stripSize(Edge edge, bool nudged) {
    const int along = 640 + (nudged ? 1 : 0);
    const int across = 480;
    // Nudged, Top gives 641 x 480 and Left gives 480 x 641.
    return isSideEdge(edge) ? QSize(across, along) : QSize(along, across);
}

} // namespace bench
