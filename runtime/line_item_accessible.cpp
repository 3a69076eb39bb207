/*
 * Answers for one row by asking the view afresh on each call, so a scroll or a new selection needs
 * no update here. Once the view is gone or the row is out of range, text and rect come back empty
 * and state reports only invalid.
 */
#include "runtime/line_item_accessible.h"

#include "runtime/line_list_view.h"

#include <QWindow>

namespace rt {

bool LineItemAccessible::isValid() const {
    return view_ && row_ >= 0 && row_ < view_->count();
}

QWindow* LineItemAccessible::window() const {
    return view_ && view_->window() ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* LineItemAccessible::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString LineItemAccessible::text(QAccessible::Text type) const {
    if (!isValid() || type != QAccessible::Name)
        return {};
    return view_->line(row_);
}

QRect LineItemAccessible::rect() const {
    if (!isValid())
        return {};
    QWidget* viewport = view_->viewport();
    // A row partly scrolled out is cut to what shows: in a viewport 100 high, a row 20 high at y
    // 90 reports a height of 10.
    const QRect shown = view_->rowRect(row_) & viewport->rect();
    if (shown.isEmpty())
        return {};
    return QRect(viewport->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State LineItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    // Without a selection currentRow is empty and equals no row.
    const bool current = view_->currentRow() == row_;
    state.selected = current;
    state.focused = current && view_->hasFocus();
    if (rect().isEmpty()) {
        state.invisible = true;
        state.offscreen = true;
    }
    state.disabled = !view_->isEnabled();
    return state;
}

} // namespace rt
