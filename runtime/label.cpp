/*
 * Builds the label control on a word-wrapping QLabel that takes no focus.
 */
#include "runtime/control.h"

#include <QLabel>

namespace rt {

namespace {

QLabel* makeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Left to guess, QLabel would show a caption that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

Label::Label(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, makeLabel(parentFor(form, container))) {}

} // namespace rt
