/*
 * Presents one row of a LineListView as a childless list item. It stores just the view and the row
 * number; text, place and state are worked out from the view when asked for.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace rt {

class LineListView;

// One line of the log for assistive technology: its text, where it shows, and whether
// it is the selected one.
class LineItemAccessible final : public QAccessibleInterface {
public:
    LineItemAccessible(LineListView* view, int row) : view_(view), row_(row) {}

    int row() const { return row_; }

    bool isValid() const override;
    // No QObject stands behind a line, so whether the item still holds is told by isValid alone.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    // Becomes null when the view is destroyed, so it is tested before each use.
    QPointer<LineListView> view_;
    int row_;
};

} // namespace rt
