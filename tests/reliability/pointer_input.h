#pragma once

#include <QPoint>

class QWidget;

namespace reliability {

// The pointer's input that QTest does not give, sent to the widget under the pointer.
void turnWheel(QWidget* widget, QPoint at, int notches);
void movePointer(QWidget* widget, QPoint at);

} // namespace reliability
