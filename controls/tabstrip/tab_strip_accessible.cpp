#include "tabstrip/tab_strip_accessible.h"

#include "tabstrip/page_tab_accessible.h"
#include "tabstrip/tab_strip_widget.h"

namespace controls {

namespace {

QAccessibleInterface* tabStripFactory(const QString&, QObject* object) {
    if (auto* strip = qobject_cast<TabStripWidget*>(object))
        return new TabStripAccessible(strip);
    return nullptr;
}

} // namespace

void installTabStripAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&tabStripFactory);
        return true;
    }();
    (void)installed;
}

TabStripAccessible::TabStripAccessible(TabStripWidget* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList) {}

TabStripAccessible::~TabStripAccessible() {
    for (const auto& [tabId, id] : pageTabs_)
        QAccessible::deleteAccessibleInterface(id);
}

TabStripWidget* TabStripAccessible::strip() const {
    return static_cast<TabStripWidget*>(widget());
}

QString TabStripAccessible::text(QAccessible::Text type) const {
    const QString own = QAccessibleWidget::text(type);
    if (type == QAccessible::Name && own.isEmpty())
        return QStringLiteral("Tabs");
    return own;
}

int TabStripAccessible::childCount() const {
    return strip()->model().count();
}

void TabStripAccessible::sync() const {
    const std::uint64_t revision = strip()->model().revision();
    if (syncedRevision_ == revision)
        return;
    syncedRevision_ = revision;
    dropPending_ = true;
}

void TabStripAccessible::dropRemovedTabs() const {
    if (!dropPending_)
        return;
    dropPending_ = false;
    const TabModel& model = strip()->model();
    for (auto it = pageTabs_.begin(); it != pageTabs_.end();) {
        if (!model.indexOfId(it->first)) {
            QAccessible::deleteAccessibleInterface(it->second);
            it = pageTabs_.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<int> TabStripAccessible::indexOfTab(std::uint64_t tabId) const {
    return strip()->model().indexOfId(tabId);
}

QAccessibleInterface* TabStripAccessible::child(int index) const {
    const TabModel& model = strip()->model();
    if (index < 0 || index >= model.count())
        return nullptr;
    // A walk over every tab used to search all cached interfaces on each call: cubic.
    sync();
    // Here and not in sync(): a page tab asking for its own index must not be deleted
    // under its own call.
    dropRemovedTabs();
    const std::uint64_t tabId = model.at(index).id;
    auto found = pageTabs_.find(tabId);
    if (found == pageTabs_.end()) {
        auto* pageTab = new PageTabAccessible(strip(), tabId);
        found = pageTabs_.emplace(tabId, QAccessible::registerAccessibleInterface(pageTab)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* pageTab = dynamic_cast<const PageTabAccessible*>(child);
    if (!pageTab)
        return -1;
    return indexOfTab(pageTab->tabId()).value_or(-1);
}

QAccessibleInterface* TabStripAccessible::childAt(int x, int y) const {
    const QPoint local = strip()->mapFromGlobal(QPoint(x, y));
    if (const auto tab = strip()->tabLayout().tabAt(local))
        return child(*tab);
    return nullptr;
}

QAccessibleInterface* TabStripAccessible::focusChild() const {
    if (!strip()->hasFocus())
        return nullptr;
    if (const auto selected = strip()->model().selected())
        return child(*selected);
    return nullptr;
}

} // namespace controls
