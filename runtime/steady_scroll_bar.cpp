#include "runtime/steady_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace rt {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setAutoFillBackground(true);
}

void SteadyScrollBar::sliderChange(SliderChange change) {
    // A value change is the user's or the view's scrolling, always shown; a range or
    // step change is shown only when it moves what is drawn, and then only where: the
    // handle's old and new place and an arrow whose end was reached or left. A whole
    // bar is tall enough that the raster engine splits its fills over threads.
    if (change == SliderValueChange || change == SliderOrientationChange || !shownKnown_) {
        QScrollBar::sliderChange(change);
        return;
    }
    const Look now = look();
    if (now == shown_)
        return;
    // Styles draw a part's outline just outside its rectangle: Fusion, one pixel.
    constexpr int outline = 3;
    const auto around = [](const QRect& part) {
        return part.adjusted(-outline, -outline, outline, outline);
    };
    QRegion changed = QRegion(around(shown_.handle)) | around(now.handle);
    if (now.atStart != shown_.atStart)
        changed |= around(subControlRect(QStyle::SC_ScrollBarSubLine));
    if (now.atEnd != shown_.atEnd)
        changed |= around(subControlRect(QStyle::SC_ScrollBarAddLine));
    update(changed);
}

void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    shown_ = look();
    shownKnown_ = true;
}

QRect SteadyScrollBar::subControlRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

SteadyScrollBar::Look SteadyScrollBar::look() const {
    Look look;
    look.handle = subControlRect(QStyle::SC_ScrollBarSlider);
    look.atStart = value() == minimum();
    look.atEnd = value() == maximum();
    return look;
}

} // namespace rt
