#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <optional>

namespace controls {

// How wide each caption is in the strip's font, measured once per caption: shaping a
// text costs far more than laying a tab out. Keyed by caption alone, so it is emptied
// only when the font or the device pixel ratio changes; the style does not measure.
class CaptionMeasureCache {
public:
    // Drops every measure when the font or the ratio differs from the last one.
    void use(const QFont& font, qreal devicePixelRatio);
    // At most MaxAdvance: a longer caption is measured only as far as that.
    double advance(const QString& caption);
    // Wider than any screen. A tab scrolls into view whole or shows its start, so
    // nothing past this ever shows; measuring a caption of a hundred thousand
    // characters to the end cost milliseconds.
    static constexpr double MaxAdvance = 1 << 15;

private:
    friend struct TabGeometryProbe;

    // Distinct captions seldom reach this; past it the cache starts again rather than grow.
    static constexpr qsizetype Limit = 1 << 16;

    QFont font_;
    qreal ratio_ = 0;
    std::optional<QFontMetricsF> metrics_;
    QHash<QString, double> advances_;
};

} // namespace controls
