#pragma once

#include <QCache>
#include <QImage>
#include <QRect>

#include <cstddef>

class QPainter;
class QStyleOptionTabWidgetFrame;
class QWidget;

namespace controls {

// The page frame drawn once per size and look, then copied. The style strokes and
// fills the whole frame whatever the painter's clip, so a tab change that exposes
// only the band and the page's join paid for the whole page; a copy costs what the
// exposed pixels cost.
class PageFrameCache {
public:
    // Draws PE_FrameTabWidget for `option` as the style would.
    void draw(QPainter& painter, const QWidget& widget, const QStyleOptionTabWidgetFrame& option);
    void clear() { frames_.clear(); }

    struct Key {
        QSize size;
        QRect tabBarRect;      // relative to the page's corner
        QRect selectedTabRect; // likewise
        int shape = 0;
        int lineWidth = 0;
        int state = 0;
        qint64 palette = 0;
        const void* style = nullptr;
        qreal ratio = 1;
        bool operator==(const Key&) const = default;
    };

private:
    // A frame or two per size: the selected tab's place is part of the key, since a
    // style may open the frame under it.
    QCache<Key, QImage> frames_{8 * 1024 * 1024};
};

std::size_t qHash(const PageFrameCache::Key& key, std::size_t seed = 0);

} // namespace controls
