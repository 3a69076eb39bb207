/*
 * Offers a LineListView to assistive technology through a factory that Qt asks for the widget's
 * interface. Items are made on first request, registered with Qt and found again by the id kept in
 * items_. childAt and focusChild both go through child, so a row has one item however it is
 * reached.
 */
#include "runtime/line_list_accessible.h"

#include "runtime/line_item_accessible.h"
#include "runtime/line_list_view.h"

namespace rt {

namespace {

QAccessibleInterface* lineListFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<LineListView*>(object))
        return new LineListAccessible(view);
    return nullptr;
}

} // namespace

void installLineListAccessibility() {
    // The initializer of a local static runs once, so repeated calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&lineListFactory);
        return true;
    }();
    (void)installed;
}

LineListAccessible::LineListAccessible(LineListView* view)
    : QAccessibleWidget(view, QAccessible::List) {}

LineListAccessible::~LineListAccessible() {
    // Registration handed the items to Qt's cache, so they are freed by id; otherwise they would
    // outlive the list.
    for (const auto& [row, id] : items_)
        QAccessible::deleteAccessibleInterface(id);
}

LineListView* LineListAccessible::view() const {
    return static_cast<LineListView*>(widget());
}

int LineListAccessible::childCount() const {
    return view()->count();
}

QAccessibleInterface* LineListAccessible::child(int index) const {
    if (index < 0 || index >= view()->count())
        return nullptr;
    auto found = items_.find(index);
    if (found == items_.end()) {
        auto* item = new LineItemAccessible(view(), index);
        found = items_.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

int LineListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const LineItemAccessible*>(child);
    return item && item->isValid() ? item->row() : -1;
}

QAccessibleInterface* LineListAccessible::childAt(int x, int y) const {
    // Qt passes screen coordinates, while rowAt expects the viewport's.
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    if (const auto row = view()->rowAt(local))
        return child(*row);
    return nullptr;
}

QAccessibleInterface* LineListAccessible::focusChild() const {
    if (!view()->hasFocus())
        return nullptr;
    if (const auto row = view()->currentRow())
        return child(*row);
    return nullptr;
}

} // namespace rt
