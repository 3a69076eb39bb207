/*
 * Supplies what Qt's bar needs to stand beside our strip in a measurement: a page frame drawn by
 * the current style, fixed bar settings, and icons converted from the shared images.
 */
#include "bench/tabs/qt_page_frame.h"

#include "bench/tabs/tab_cases.h"

#include <QPixmap>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <vector>

namespace bench {

void PageFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = shape_;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void setUpQtTabBar(QTabBar& bar) {
    bar.setUsesScrollButtons(true);
    bar.setExpanding(false);
    bar.setElideMode(Qt::ElideNone);
    bar.setIconSize(QSize(16, 16));
}

const QIcon& qtTabIcon(int index) {
    // Converted on the first call, which must come after the application object exists because
    // QPixmap needs it. Later calls hand out references into this same list.
    static const std::vector<QIcon> icons = [] {
        std::vector<QIcon> made;
        for (const QImage& image : tabIcons())
            made.emplace_back(QPixmap::fromImage(image));
        return made;
    }();
    return icons[std::size_t(tabImageIndex(index))];
}

} // namespace bench
