#include "tabstrip/caption_measure_cache.h"

namespace controls {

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
    ++misses_;
    if (advances_.size() >= Limit)
        advances_.clear();
    if (!metrics_)
        metrics_.emplace(font_);
    const double measured = metrics_->horizontalAdvance(caption);
    advances_.insert(caption, measured);
    return measured;
}

} // namespace controls
