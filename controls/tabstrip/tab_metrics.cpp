#include "tabstrip/tab_metrics.h"

#include <QStyle>
#include <QWidget>

namespace controls {

namespace {

// A page of the size hint holds this many lines of the strip's font.
constexpr int PageHintLines = 4;

} // namespace

TabMetrics TabMetrics::of(const QWidget& widget) {
    const QStyle* style = widget.style();
    const auto metric = [&](QStyle::PixelMetric which, int fallback) {
        const int value = style->pixelMetric(which, nullptr, &widget);
        return value > 0 ? value : fallback;
    };
    TabMetrics m;
    // Tabs had their icons touching the border: take the room a tab bar of the same
    // style gives above and below its label.
    m.labelPaddingAcross = metric(QStyle::PM_TabBarTabVSpace, 2 * m.labelPaddingAcross) / 2;
    m.pageOverlap = metric(QStyle::PM_TabBarBaseOverlap, m.pageOverlap);
    m.arrowLength = metric(QStyle::PM_TabBarScrollButtonWidth, m.arrowLength);
    m.pageHintThickness = PageHintLines * widget.fontMetrics().height();
    return m;
}

} // namespace controls
