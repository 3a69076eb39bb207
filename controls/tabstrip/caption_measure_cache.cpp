#include "tabstrip/caption_measure_cache.h"

#include <algorithm>

namespace controls {

namespace {

// Characters measured at first; a prefix four times longer each time after.
constexpr qsizetype FirstPrefix = 4096;

// The first `length` characters, or one more so that a pair of surrogates stays whole.
QStringView prefix(const QString& text, qsizetype length) {
    if (length < text.size() && text.at(length - 1).isHighSurrogate())
        ++length;
    return QStringView(text).left(length);
}

double boundedAdvance(const QFontMetricsF& metrics, const QString& caption) {
    for (qsizetype length = FirstPrefix; length < caption.size(); length *= 4) {
        const double measured = metrics.horizontalAdvance(prefix(caption, length).toString());
        if (measured >= CaptionMeasureCache::MaxAdvance)
            return CaptionMeasureCache::MaxAdvance;
    }
    return std::min(metrics.horizontalAdvance(caption), CaptionMeasureCache::MaxAdvance);
}

} // namespace

void CaptionMeasureCache::use(const QFont& font, qreal devicePixelRatio) {
    if (metrics_ && font == font_ && devicePixelRatio == ratio_)
        return;
    font_ = font;
    ratio_ = devicePixelRatio;
    metrics_.emplace(font);
    advances_.clear();
}

double CaptionMeasureCache::advance(const QString& caption) {
    if (const auto found = advances_.constFind(caption); found != advances_.cend())
        return found.value();
    if (advances_.size() >= Limit)
        advances_.clear();
    if (!metrics_)
        metrics_.emplace(font_);
    const double measured = boundedAdvance(*metrics_, caption);
    advances_.insert(caption, measured);
    return measured;
}

} // namespace controls
