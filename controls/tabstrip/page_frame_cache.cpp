#include "tabstrip/page_frame_cache.h"

#include <QHashFunctions>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QWidget>

#include <cmath>

namespace controls {

namespace {

// Styles stroke a little beyond the frame's rectangle at ratios above 1. Even, so the
// margin is whole device pixels at a ratio of 1.5 too.
constexpr int Bleed = 2;

bool whole(qreal value) {
    return value == std::floor(value);
}

// Qt's raster engine hands a tall translucent fill to its thread pool when nothing
// clips it, and a style's frame edges are such fills: the first paint of a window
// waited for the pool's threads to start, and each fill for their turn. Under a clip
// the same fills stay on this thread; clipped to the whole image, nothing is masked.
void drawOnThisThread(QImage& image, const QWidget& widget,
                      const QStyleOptionTabWidgetFrame& option, QPoint offset) {
    QPainter painter(&image);
    painter.setClipRect(QRectF(QPointF(), image.deviceIndependentSize()));
    painter.translate(offset);
    widget.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &widget);
}

// A paint region of several rectangles (the strip less the panels that lie over it)
// sends a copy through the same pool; one rectangle at a time it stays a plain copy.
void copyRectByRect(QPainter& painter, QPointF at, const QImage& image) {
    const QRegion region = painter.paintEngine()->systemClip();
    if (region.rectCount() <= 1 || painter.hasClipping()) {
        painter.drawImage(at, image);
        return;
    }
    const QTransform toLogical = painter.deviceTransform().inverted();
    for (const QRect& rect : region) {
        painter.save();
        painter.setClipRect(toLogical.mapRect(QRectF(rect)));
        painter.drawImage(at, image);
        painter.restore();
    }
}

} // namespace

std::size_t qHash(const PageFrameCache::Key& k, std::size_t seed) {
    return qHashMulti(seed, k.size, k.tabBarRect.topLeft(), k.tabBarRect.size(),
                      k.selectedTabRect.topLeft(), k.selectedTabRect.size(), k.shape, k.lineWidth,
                      k.state, k.palette, k.style, k.ratio);
}

void PageFrameCache::draw(QPainter& painter, const QWidget& widget,
                          const QStyleOptionTabWidgetFrame& option) {
    const QTransform& device = painter.deviceTransform();
    const qreal ratio = device.m11();
    const QPointF corner = device.map(QPointF(option.rect.topLeft()));
    // A copy matches the drawing only where the frame starts on a whole device pixel
    // and the painter neither turns nor shears.
    if (device.type() > QTransform::TxScale || device.m22() != ratio || ratio <= 0 ||
        !whole(corner.x()) || !whole(corner.y()) || option.rect.isEmpty()) {
        widget.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &widget);
        return;
    }
    const QPoint origin = option.rect.topLeft();
    Key key;
    key.size = option.rect.size();
    key.tabBarRect = option.tabBarRect.translated(-origin);
    key.selectedTabRect = option.selectedTabRect.translated(-origin);
    key.shape = int(option.shape);
    key.lineWidth = option.lineWidth;
    key.state = int(option.state);
    key.palette = option.palette.cacheKey();
    key.style = widget.style();
    key.ratio = ratio;
    QImage* frame = frames_.object(key);
    if (!frame) {
        const QSize pixels(int(std::ceil((key.size.width() + 2 * Bleed) * ratio)),
                           int(std::ceil((key.size.height() + 2 * Bleed) * ratio)));
        auto image = std::make_unique<QImage>(pixels, QImage::Format_ARGB32_Premultiplied);
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::transparent);
        drawOnThisThread(*image, widget, option, QPoint(Bleed, Bleed) - origin);
        const qsizetype cost = image->sizeInBytes();
        frame = image.get();
        if (!frames_.insert(key, image.release(), cost)) {
            // Larger than the whole cache: nothing to keep, so draw it as it comes.
            widget.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &widget);
            return;
        }
    }
    copyRectByRect(painter, QPointF(origin - QPoint(Bleed, Bleed)), *frame);
}

} // namespace controls
