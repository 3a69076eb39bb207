/*
 * Keeps a check box's numeric value in step with its Qt widget. A change from code comes through
 * setValue, one from the user through clickedByUser. Both compare with value_, store the new value
 * and only then deliver click_, so whatever runs on the event already reads the new value, and an
 * unchanged value raises nothing.
 */
#include "runtime/control.h"

#include "hosting/runtime_error.h"
#include "runtime/check_box_widget.h"
#include "runtime/form.h"

namespace rt {

namespace {

// Here 1 is checked and 2 grayed, while Qt numbers PartiallyChecked 1 and Checked 2, so a plain
// cast would swap the two.
Qt::CheckState toCheckState(std::int16_t value) {
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

std::int16_t toValue(Qt::CheckState state) {
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

} // namespace

CheckBox::CheckBox(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, new CheckBoxWidget(parentFor(form, container))) {
    // clicked comes from the user only; setCheckState from code does not emit it.
    QObject::connect(static_cast<CheckBoxWidget*>(widget()), &QCheckBox::clicked,
                     [this] { clickedByUser(); });
}

void CheckBox::setValue(std::int16_t value) {
    if (value < 0 || value > 2)
        throw hosting::RuntimeError(QStringLiteral("Invalid property value"));
    if (value == value_)
        return;
    value_ = value;
    static_cast<CheckBoxWidget*>(widget())->setCheckState(toCheckState(value));
    form().deliver(click_);
}

void CheckBox::clickedByUser() {
    const std::int16_t value = toValue(static_cast<CheckBoxWidget*>(widget())->checkState());
    if (value == value_)
        return;
    value_ = value;
    form().deliver(click_);
}

} // namespace rt
