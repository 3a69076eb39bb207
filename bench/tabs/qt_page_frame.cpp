#include "bench/tabs/qt_page_frame.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace bench {

void PageFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = shape_;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

} // namespace bench
