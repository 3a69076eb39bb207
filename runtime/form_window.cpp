/*
 * Passes each resize on to one optional handler, after QWidget's own handling.
 */
#include "runtime/form_window.h"

namespace rt {

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window) {}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resized_)
        resized_();
}

} // namespace rt
