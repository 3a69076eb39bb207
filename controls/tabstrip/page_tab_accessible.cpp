#include "tabstrip/page_tab_accessible.h"

#include "tabstrip/tab_edits.h"
#include "tabstrip/tab_strip_widget.h"

#include <QWindow>

#include <algorithm>
#include <ranges>

namespace controls {

const PageTabAccessible::Place* PageTabAccessible::located() const {
    if (!place_ || !strip_)
        return nullptr;
    const TabModel& model = strip_->model();
    const std::uint64_t now = model.revision();
    if (place_->revision == now)
        return &*place_;
    // Replaying the few edits since costs less than finding the tab by its id, which is
    // left for when the model no longer keeps them.
    const auto edits = model.editsSince(place_->revision);
    const std::optional<int> index =
        edits ? indexAfter(place_->index, *edits) : model.indexOfId(tabId_);
    if (!index) {
        // Ids are never reused: a removed tab does not come back.
        place_.reset();
        return nullptr;
    }
    place(now, *index);
    return &*place_;
}

void PageTabAccessible::place(std::uint64_t revision, int index) const {
    if (place_->revision == revision)
        return;
    place_->revision = revision;
    place_->index = index;
}

std::optional<int> PageTabAccessible::index() const {
    if (const Place* where = located())
        return where->index;
    return std::nullopt;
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
    const Place* where = located();
    if (!where || type != QAccessible::Name)
        return {};
    return where->tab->caption;
}

// Any tab that shows is among those the layout placed, and working out where any other
// tab lies was most of what a walk over 100,000 tabs cost: a tab not placed shows nothing.
QRect PageTabAccessible::shownRect(int tab) const {
    const TabLayout& layout = strip_->tabLayout();
    const auto laid = std::views::iota(0, layout.laidCount());
    const auto found =
        std::ranges::lower_bound(laid, tab, {}, [&](int place) { return layout.laidTab(place); });
    if (found == laid.end() || layout.laidTab(*found) != tab)
        return {};
    return layout.visibleTabRect(tab);
}

QRect PageTabAccessible::rect() const {
    const Place* where = located();
    if (!where)
        return {};
    // A tab out of view has no place on screen; mapping every such tab was what a walk
    // over many tabs spent most on.
    const QRect local = shownRect(where->index);
    if (local.isEmpty())
        return {};
    return QRect(strip_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PageTabAccessible::state() const {
    QAccessible::State state;
    const Place* where = located();
    if (!where) {
        state.invalid = true;
        return state;
    }
    const int tab = where->index;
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
    if (shownRect(tab).isEmpty()) {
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
