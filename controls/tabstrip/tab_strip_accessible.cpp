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
    for (const auto& [tabId, made] : pageTabs_)
        QAccessible::deleteAccessibleInterface(made.id);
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

void TabStripAccessible::renew() const {
    const TabModel& model = strip()->model();
    const std::uint64_t revision = model.revision();
    renewedRevision_ = revision;
    byIndex_.assign(std::size_t(model.count()), nullptr);
    if (pageTabs_.empty())
        return;
    int index = 0;
    std::size_t placed = 0;
    model.forEach([&](const Tab& tab) {
        if (const auto found = pageTabs_.find(tab.id); found != pageTabs_.end()) {
            found->second.pageTab->place(revision, index, tab);
            byIndex_[std::size_t(index)] = found->second.pageTab;
            ++placed;
        }
        ++index;
    });
    // Those the walk did not place belong to removed tabs.
    if (placed == pageTabs_.size())
        return;
    for (auto it = pageTabs_.begin(); it != pageTabs_.end();) {
        if (!it->second.pageTab->index()) {
            QAccessible::deleteAccessibleInterface(it->second.id);
            it = pageTabs_.erase(it);
        } else {
            ++it;
        }
    }
}

QAccessibleInterface* TabStripAccessible::child(int index) const {
    const TabModel& model = strip()->model();
    if (index < 0 || index >= model.count())
        return nullptr;
    // Here and not in the page tabs: a page tab asking for its own index must not be
    // deleted under its own call.
    if (renewedRevision_ != model.revision())
        renew();
    PageTabAccessible*& slot = byIndex_[std::size_t(index)];
    if (!slot) {
        const Tab& tab = model.at(index);
        slot = new PageTabAccessible(strip(), tab.id);
        slot->place(model.revision(), index, tab);
        pageTabs_.emplace(tab.id, PageTab{QAccessible::registerAccessibleInterface(slot), slot});
    }
    return slot;
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* pageTab = dynamic_cast<const PageTabAccessible*>(child);
    if (!pageTab || pageTab->strip() != strip())
        return -1;
    return pageTab->index().value_or(-1);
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
