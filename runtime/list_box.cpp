/*
 * Passes the list box control's calls on to a LineListView, which holds the lines, and adds the
 * index check.
 */
#include "runtime/control.h"

#include "hosting/runtime_error.h"
#include "runtime/line_list_view.h"

namespace rt {

ListBox::ListBox(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, new LineListView(parentFor(form, container))) {}

ListBox::~ListBox() = default;

LineListView& ListBox::view() const {
    // The cast relies on the constructor having given Control a LineListView.
    return *static_cast<LineListView*>(widget());
}

void ListBox::addItem(const QString& text) {
    view().appendLine(text);
}

int ListBox::listCount() const {
    return view().count();
}

QString ListBox::list(int index) const {
    // Valid indexes run from 0 to listCount() - 1, so an empty list refuses every one.
    if (index < 0 || index >= listCount())
        throw hosting::RuntimeError(QStringLiteral("Invalid property array index"));
    return view().line(index);
}

} // namespace rt
