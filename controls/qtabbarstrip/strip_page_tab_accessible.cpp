/*
 * Answers accessibility questions about one tab of the bar. The tab's index is looked up again by
 * serial for each question, so the answers follow the tab when others are inserted or removed
 * before it. Once the tab or the whole bar is gone the lookup is empty: name and rectangle are
 * then empty, the state is invalid and the press action does nothing.
 */
#include "strip_page_tab_accessible.h"

#include "strip_tab_bar.h"

#include <QWindow>

namespace qtabbarstrip {

std::optional<int> StripPageTabAccessible::index() const {
    if (!bar_)
        return std::nullopt;
    return bar_->indexOfSerial(serial_);
}

bool StripPageTabAccessible::isValid() const {
    return index().has_value();
}

QWindow* StripPageTabAccessible::window() const {
    // windowHandle() is itself null until the top-level widget has a native window.
    return bar_ && bar_->window() ? bar_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* StripPageTabAccessible::parent() const {
    return bar_ ? QAccessible::queryAccessibleInterface(bar_.data()) : nullptr;
}

QString StripPageTabAccessible::text(QAccessible::Text type) const {
    const std::optional<int> tab = index();
    if (!tab || type != QAccessible::Name)
        return {};
    return bar_->captionAt(*tab);
}

QRect StripPageTabAccessible::rect() const {
    const std::optional<int> tab = index();
    if (!tab)
        return {};
    // Where the tab stands in its row, also when scrolled out of view, as Qt places an
    // item of a scrolled view; the state says whether it shows.
    const QRect local = bar_->tabRect(*tab);
    return QRect(bar_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State StripPageTabAccessible::state() const {
    QAccessible::State state;
    const std::optional<int> tab = index();
    if (!tab) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.disabled = !bar_->isEnabled();
    const bool selected = bar_->currentIndex() == *tab;
    state.selected = selected;
    state.focused = selected && bar_->hasFocus();
    // Both sides are optionals; tab holds a value here, so a bar with no hovered tab never
    // matches.
    state.hotTracked = bar_->hoveredTab() == tab;
    if (!bar_->isVisible() || bar_->visibleTabRect(*tab).isEmpty()) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void* StripPageTabAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The action interface is the second base class and lies at another address than the object
    // itself. The cast must come before the conversion to void*, or the caller would use the wrong
    // base.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList StripPageTabAccessible::actionNames() const {
    return isValid() ? QStringList{pressAction()} : QStringList{};
}

void StripPageTabAccessible::doAction(const QString& actionName) {
    const std::optional<int> tab = index();
    if (tab && actionName == pressAction())
        bar_->clickTab(*tab);
}

} // namespace qtabbarstrip
