/*
 * Replaces the step Qt takes on a click, because setting a box to partially checked turns on Qt's
 * tristate mode, whose cycle would let clicks reach grayed.
 */
#include "runtime/check_box_widget.h"

namespace rt {

CheckBoxWidget::CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {}

void CheckBoxWidget::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace rt
