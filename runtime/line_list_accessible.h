#pragma once

#include <QAccessibleWidget>

#include <unordered_map>

namespace rt {

class LineListView;

// Registers the accessibility factory for the log's list; once per process is enough.
void installLineListAccessibility();

// The log as assistive technology sees a list: one list item per line. Lines are never
// removed, so an item's row is its identity; items are made when first asked for.
class LineListAccessible final : public QAccessibleWidget {
public:
    explicit LineListAccessible(LineListView* view);
    ~LineListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    LineListView* view() const;

    mutable std::unordered_map<int, QAccessible::Id> items_;
};

} // namespace rt
