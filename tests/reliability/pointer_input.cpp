/*
 * Builds wheel and mouse move events by hand and sends them straight to the widget; sendEvent
 * returns only once they are handled, so the events can live on the stack.
 */
#include "tests/reliability/pointer_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace reliability {

namespace {

constexpr int WheelNotch = 120;

} // namespace

void turnWheel(QWidget* widget, QPoint at, int notches) {
    // Two notches give an angle delta of 240, minus one gives -120.
    QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(),
                      QPoint(0, notches * WheelNotch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void movePointer(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace reliability
