/*
 * Implements the drop-down list as a thin layer over a QComboBox, which holds both the entries and
 * the selection; nothing is cached beside it, so reads give the widget's current state.
 */
#include "runtime/control.h"

#include "hosting/runtime_error.h"

#include <QComboBox>

namespace rt {

namespace {

QComboBox* makeList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false); // list-only: the entries can be chosen, nothing typed
    return list;
}

// The cast is unchecked and relies on the constructor having handed a makeList widget to the base
// class.
QComboBox* comboOf(const Control& control) {
    return static_cast<QComboBox*>(control.widget());
}

} // namespace

DropDownList::DropDownList(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, makeList(parentFor(form, container))) {}

void DropDownList::addItem(const QString& text) {
    QComboBox* combo = comboOf(*this);
    // QComboBox selects the first entry added to an empty list; adding selects nothing.
    const bool noneSelected = combo->currentIndex() < 0;
    combo->addItem(text);
    // The selection was read before adding, since the add itself moves it: on an empty list the
    // index goes from -1 to 0 and is put back to -1, while a selected entry 2 stays selected.
    if (noneSelected)
        combo->setCurrentIndex(-1);
}

int DropDownList::listCount() const {
    return comboOf(*this)->count();
}

QString DropDownList::list(int index) const {
    if (index < 0 || index >= listCount())
        throw hosting::RuntimeError(QStringLiteral("Invalid property array index"));
    return comboOf(*this)->itemText(index);
}

std::int16_t DropDownList::listIndex() const {
    return static_cast<std::int16_t>(comboOf(*this)->currentIndex());
}

void DropDownList::setListIndex(std::int16_t index) {
    // With three entries, -1 to 2 pass; with none, only -1 does.
    if (index < -1 || index >= listCount())
        throw hosting::RuntimeError(QStringLiteral("Invalid property value"));
    comboOf(*this)->setCurrentIndex(index);
}

} // namespace rt
