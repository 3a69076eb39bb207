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
    // step change is shown only when it moves what is drawn.
    if (change != SliderValueChange && shownKnown_ && look() == shown_)
        return;
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    shown_ = look();
    shownKnown_ = true;
}

SteadyScrollBar::Look SteadyScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look look;
    look.handle =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    look.atStart = value() == minimum();
    look.atEnd = value() == maximum();
    return look;
}

} // namespace rt
