#include "runtime/control.h"

#include "runtime/form.h"

#include <QPushButton>

namespace rt {

namespace {

QPushButton* makeButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    // Neither the default nor the cancel button: Enter and Escape do not press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

CommandButton::CommandButton(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, makeButton(parentFor(form, container))) {
    QObject::connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked,
                     [this] { this->form().deliver(click_); });
}

void CommandButton::click() {
    static_cast<QPushButton*>(widget())->click();
}

} // namespace rt
