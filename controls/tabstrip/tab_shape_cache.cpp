#include "tabstrip/tab_shape_cache.h"

#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QWidget>

#include <cmath>
#include <memory>
#include <optional>

namespace controls {

namespace {

// Styles draw a little beyond the tab's rectangle, where neighbours overlap. Even, so
// the margin is whole device pixels at a ratio of 1.5 too.
constexpr int Bleed = 4;
constexpr int PhaseSteps = 64;

qreal fraction(qreal value) {
    return value - std::floor(value);
}

int steps(qreal fraction) {
    return int(std::lround(fraction * PhaseSteps)) % PhaseSteps;
}

bool turned(QTabBar::Shape shape) {
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast;
}

} // namespace

std::size_t qHash(const TabShapeCache::Key& k, std::size_t seed) {
    return qHashMulti(seed, k.size, k.shape, k.state, k.position, k.selectedPosition, k.features,
                      k.palette, k.style, k.ratio, k.phaseX, k.phaseY);
}

void TabShapeCache::draw(QPainter& painter, const QWidget& widget, const QStyleOptionTab& option,
                         QPoint at) {
    const QTransform& device = painter.deviceTransform();
    // The painter's own device may be the widget while a render() sends the pixels to
    // an image of another ratio: the transform knows the scale that reaches the pixels.
    const qreal ratio = device.m11();
    const bool known = option.shape == QTabBar::RoundedNorth ||
                       option.shape == QTabBar::RoundedSouth || turned(option.shape);
    if (device.type() > QTransform::TxScale || device.m22() != ratio || ratio <= 0 || !known) {
        // Turned painters and other shapes are not ours to predict: draw directly.
        painter.save();
        painter.translate(at);
        widget.style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, &widget);
        painter.restore();
        return;
    }
    const QPointF origin = device.map(QPointF(at));
    Key key;
    key.size = option.rect.size();
    key.shape = int(option.shape);
    key.state = int(option.state);
    key.position = int(option.position);
    key.selectedPosition = int(option.selectedPosition);
    key.features = int(option.features);
    key.palette = option.palette.cacheKey();
    key.style = widget.style();
    key.ratio = ratio;
    key.phaseX = steps(fraction(origin.x()));
    key.phaseY = steps(fraction(origin.y()));
    const Rendering* found = images_.object(key);
    // A rendering larger than the whole bound is not kept, only drawn.
    std::optional<Rendering> uncached;
    if (!found) {
        auto rendering = std::make_unique<Rendering>(render(widget, option, key));
        const qsizetype cost = rendering->image.sizeInBytes();
        if (cost <= images_.maxCost()) {
            found = rendering.get();
            images_.insert(key, rendering.release(), cost);
        } else {
            found = &uncached.emplace(std::move(*rendering));
        }
    }
    const Rendering& shape = *found;
    // From the whole device pixel back to the painter's coordinates, which may hold the
    // widget's offset in its window as well as the scale.
    const QPointF corner(std::round(origin.x() - shape.tabOffset.x()),
                         std::round(origin.y() - shape.tabOffset.y()));
    painter.drawImage(device.inverted().map(corner), shape.image);
}

// Side and bottom tabs were drawn by the style turned or flipped about a point a pixel
// off at ratios above 1, so the selected tab left the page's border showing and the
// others hid it. Every shape is drawn upright, as on the top edge, and then turned or
// flipped pixel for pixel.
TabShapeCache::Rendering TabShapeCache::render(const QWidget& widget, const QStyleOptionTab& option,
                                               const Key& key) const {
    const qreal r = key.ratio;
    const QTabBar::Shape shape = QTabBar::Shape(key.shape);
    const QSize upright = turned(shape) ? key.size.transposed() : key.size;
    const qreal w = upright.width() * r, h = upright.height() * r, bleed = Bleed * r;
    // The phase the tab must have within a device pixel once the image is turned, and
    // the upright phase that gives it.
    const qreal fx = qreal(key.phaseX) / PhaseSteps, fy = qreal(key.phaseY) / PhaseSteps;
    qreal px = fx, py = fy;
    switch (shape) {
    case QTabBar::RoundedSouth:
        py = fraction(-fy - h);
        break;
    case QTabBar::RoundedWest:
        py = fx;
        px = fraction(-fy - w);
        break;
    case QTabBar::RoundedEast:
        px = fy;
        py = fraction(-fx - h);
        break;
    default:
        break;
    }
    const QSize size(int(std::ceil(2 * bleed + w + px)), int(std::ceil(2 * bleed + h + py)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The style draws for the device's own ratio, as on the strip.
    image.setDevicePixelRatio(r);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate((bleed + px) / r, (bleed + py) / r);
        QStyleOptionTab upright_option = option;
        upright_option.shape = QTabBar::RoundedNorth;
        upright_option.rect = QRect(QPoint(0, 0), upright);
        widget.style()->drawControl(QStyle::CE_TabBarTabShape, &upright_option, &painter, &widget);
    }
    Rendering rendering;
    const qreal left = bleed + px, top = bleed + py;
    switch (shape) {
    case QTabBar::RoundedSouth:
        rendering.image = image.mirrored(false, true);
        rendering.tabOffset = QPointF(left, size.height() - (top + h));
        break;
    case QTabBar::RoundedWest:
        // Counter-clockwise: the tab's outer edge, its top upright, faces left.
        rendering.image = image.transformed(QTransform().rotate(-90));
        rendering.tabOffset = QPointF(top, size.width() - (left + w));
        break;
    case QTabBar::RoundedEast:
        rendering.image = image.transformed(QTransform().rotate(90));
        rendering.tabOffset = QPointF(size.height() - (top + h), left);
        break;
    default:
        rendering.image = std::move(image);
        rendering.tabOffset = QPointF(left, top);
        break;
    }
    rendering.image.setDevicePixelRatio(r);
    return rendering;
}

} // namespace controls
