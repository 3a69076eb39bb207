#include "tabstrip/page_tab_accessible.h"

#include "tabstrip/tab_strip_widget.h"

#include <QWindow>

namespace controls {

std::optional<int> PageTabAccessible::index() const {
    if (!strip_)
        return std::nullopt;
    return strip_->model().indexOfId(tabId_);
}

bool PageTabAccessible::isValid() const {
    return index().has_value();
}

QWindow* PageTabAccessible::window() const {
    return strip_ && strip_->window() ? strip_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PageTabAccessible::parent() const {
    return strip_ ? QAccessible::queryAccessibleInterface(strip_.data()) : nullptr;
}

QString PageTabAccessible::text(QAccessible::Text type) const {
    const std::optional<int> tab = index();
    if (!tab || type != QAccessible::Name)
        return {};
    return strip_->model().at(*tab).caption;
}

QRect PageTabAccessible::rect() const {
    const std::optional<int> tab = index();
    if (!tab)
        return {};
    const QRect local = strip_->tabLayout().visibleTabRect(*tab);
    return QRect(strip_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PageTabAccessible::state() const {
    QAccessible::State state;
    const std::optional<int> tab = index();
    if (!tab) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.disabled = !strip_->isEnabled();
    const bool selected = strip_->model().selected() == tab;
#ifndef PLANTED_FAULT_ACCESSIBLE_TAB_NEVER_SELECTED
    state.selected = selected;
#endif
    state.focused = selected && strip_->hasFocus();
    state.hotTracked = strip_->hoveredTab() == tab;
#ifdef PLANTED_FAULT_ACCESSIBLE_TABS_ALWAYS_SHOWING
    if (false) {
#else
    if (strip_->tabLayout().visibleTabRect(*tab).isEmpty()) {
#endif
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void* PageTabAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PageTabAccessible::actionNames() const {
    return isValid() ? QStringList{pressAction()} : QStringList{};
}

void PageTabAccessible::doAction(const QString& actionName) {
    const std::optional<int> tab = index();
    if (tab && actionName == pressAction())
        strip_->clickTab(*tab);
}

} // namespace controls
