#include "tabstrip/tab_shape_cache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <cmath>
#include <functional>

namespace controls {

namespace {

// Styles draw a little beyond the tab's rectangle, where neighbours overlap.
constexpr int Bleed = 3;
constexpr int PhaseSteps = 64;
// Enough for every size and state a strip shows at once, bounded for long sessions.
constexpr std::size_t MaxImages = 4096;

} // namespace

std::size_t TabShapeCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<int>()(k.size.width());
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<int>()(k.size.height()));
    mix(std::hash<int>()(k.shape));
    mix(std::hash<int>()(k.state));
    mix(std::hash<int>()(k.position * 8 + k.selectedPosition));
    mix(std::hash<int>()(k.features));
    mix(std::hash<qint64>()(k.palette));
    mix(std::hash<const void*>()(k.style));
    mix(std::hash<qreal>()(k.ratio));
    mix(std::hash<int>()(k.phaseX * PhaseSteps + k.phaseY));
    return h;
}

void TabShapeCache::draw(QPainter& painter, const QWidget& widget, const QStyleOptionTab& option,
                         QPoint at) {
    const QTransform& device = painter.deviceTransform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    if (device.type() > QTransform::TxScale) {
        // Turned or sheared painters are not ours to predict: draw directly.
        painter.save();
        painter.translate(at);
        widget.style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, &widget);
        painter.restore();
        return;
    }
    const QPointF origin = device.map(QPointF(at - QPoint(Bleed, Bleed)));
    QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
    const auto phase = [](qreal fraction, qreal& floor) {
        const int steps = int(std::lround(fraction * PhaseSteps));
        if (steps < PhaseSteps)
            return steps;
        floor += 1;
        return 0;
    };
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
    key.phaseX = phase(origin.x() - whole.x(), whole.rx());
    key.phaseY = phase(origin.y() - whole.y(), whole.ry());
    auto found = images_.find(key);
    if (found == images_.end()) {
        if (images_.size() >= MaxImages)
            images_.clear();
        found = images_.emplace(key, render(widget, option, key)).first;
    }
    // Back from the whole device pixel to the painter's coordinates, which may hold the
    // widget's offset in its window as well as the scale.
    painter.drawImage(device.inverted().map(whole), found->second);
}

QImage TabShapeCache::render(const QWidget& widget, const QStyleOptionTab& option,
                             const Key& key) const {
    const QSize logical = key.size + QSize(2 * Bleed + 1, 2 * Bleed + 1);
    QImage image(QSize(int(std::ceil(logical.width() * key.ratio)),
                       int(std::ceil(logical.height() * key.ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(key.ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Where the tab falls within a device pixel, as it will on the strip.
    painter.translate(QPointF(key.phaseX, key.phaseY) / (PhaseSteps * key.ratio));
    painter.translate(Bleed, Bleed);
    widget.style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, &widget);
    return image;
}

} // namespace controls
