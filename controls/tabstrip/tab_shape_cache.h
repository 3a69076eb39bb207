#pragma once

#include <QCache>
#include <QImage>
#include <QStyleOptionTab>

#include <cstddef>

class QPainter;
class QWidget;

namespace controls {

// Tab shapes drawn once and then copied. Styles stroke each turned tab's rounded
// outline along a general path, which made the side edges several times slower to
// paint than the top; a strip shows few distinct sizes and states, so most tabs are
// copies. Each rendering is keyed by everything the style reads and by where the tab
// falls within a device pixel, so a copy has the pixels that drawing it there upright
// gives; the other edges' shapes are those pixels turned or flipped.
class TabShapeCache {
public:
    // Draws CE_TabBarTabShape for `option`, whose rect is the tab's size at the
    // origin, with the tab's top left corner at `at`.
    void draw(QPainter& painter, const QWidget& widget, const QStyleOptionTab& option, QPoint at);
    void clear() { images_.clear(); }

    struct Key {
        QSize size;
        int shape = 0;
        int state = 0;
        int position = 0;
        int selectedPosition = 0;
        int features = 0;
        qint64 palette = 0;
        const void* style = nullptr;
        qreal ratio = 1;
        int phaseX = 0, phaseY = 0; // in 1/64 of a device pixel
        bool operator==(const Key&) const = default;
    };

private:
    struct Rendering {
        QImage image;
        QPointF tabOffset; // the tab's top left corner in the image, in device pixels
    };
    Rendering render(const QWidget& widget, const QStyleOptionTab& option, const Key& key) const;

    // A strip in view shows a few dozen sizes and states (38 renderings, 0.75 MB, for a
    // thousand tabs in rows on a side); the bound, in bytes, only stops a long session
    // from hoarding, and gives up the renderings used least recently.
    QCache<Key, Rendering> images_{16 * 1024 * 1024};
};

std::size_t qHash(const TabShapeCache::Key& key, std::size_t seed = 0);

} // namespace controls
