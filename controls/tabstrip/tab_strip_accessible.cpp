#include "tabstrip/tab_strip_accessible.h"

#include "tabstrip/page_tab_accessible.h"
#include "tabstrip/tab_edits.h"
#include "tabstrip/tab_strip_widget.h"

#include <typeinfo>
#include <unordered_map>

namespace controls {

namespace {

// How many children ahead of the one asked for a walk fetches.
constexpr std::size_t FetchAhead = 16;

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
    for (const Entry& entry : byIndex_)
        retire(entry);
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

// Qt's cache holds every page tab from its making on, so only the cache may delete it:
// a bridge that learnt its id must find nothing once it is gone.
void TabStripAccessible::retire(const Entry& entry) {
    if (entry.pageTab)
        QAccessible::deleteAccessibleInterface(entry.id);
}

void TabStripAccessible::renew() const {
    const TabModel& model = strip()->model();
    const auto edits = renewedRevision_ ? model.editsSince(*renewedRevision_) : std::nullopt;
    if (edits)
        byIndex_ = replayed(std::move(byIndex_), *edits, &retire);
    else
        rebuild();
    renewedRevision_ = model.revision();
}

void TabStripAccessible::rebuild() const {
    const TabModel& model = strip()->model();
    // The page tabs made so far, found again by their tabs' ids.
    std::unordered_map<std::uint64_t, Entry> made;
    for (const Entry& entry : byIndex_)
        if (entry.pageTab)
            made.emplace(entry.pageTab->tabId(), entry);
    byIndex_.clear();
    byIndex_.reserve(std::size_t(model.count()));
    model.forEach([&](const Tab& tab) {
        Entry entry{&tab};
        if (const auto found = made.find(tab.id); found != made.end()) {
            entry = found->second;
            made.erase(found);
        }
        byIndex_.push_back(entry);
    });
    for (const auto& [tabId, gone] : made)
        retire(gone);
}

QAccessibleInterface* TabStripAccessible::child(int index) const {
    const TabModel& model = strip()->model();
    if (index < 0 || index >= model.count())
        return nullptr;
    // Here and not in the page tabs: a page tab asking for its own index must not be
    // deleted under its own call.
    if (renewedRevision_ != model.revision())
        renew();
    Entry& entry = byIndex_[std::size_t(index)];
    // A screen reader asks for the children in order, each then for its name, state and
    // place: fetching a few ahead hides most of the wait for memory on a long strip.
    if (const std::size_t ahead = std::size_t(index) + FetchAhead; ahead < byIndex_.size()) {
        __builtin_prefetch(byIndex_[ahead].pageTab);
        __builtin_prefetch(byIndex_[ahead].tab);
    }
    // Half as far ahead the tab itself is at hand, and with it where its caption lies.
    if (const std::size_t ahead = std::size_t(index) + FetchAhead / 2; ahead < byIndex_.size())
        if (const Tab* tab = byIndex_[ahead].tab)
            __builtin_prefetch(tab->caption.constData());
    if (entry.pageTab) {
        // A walk after a change tells each page tab its place as it passes.
        entry.pageTab->place(model.revision(), index);
        return entry.pageTab;
    }
    const Tab& tab = entry.tab ? *entry.tab : model.at(index);
    entry.pageTab = new PageTabAccessible(strip(), model.revision(), index, tab);
    entry.id = QAccessible::registerAccessibleInterface(entry.pageTab);
    return entry.pageTab;
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The class is final: comparing types is exact, and cheaper than a dynamic cast on
    // every call of a walk.
    if (!child || typeid(*child) != typeid(PageTabAccessible))
        return -1;
    const auto* pageTab = static_cast<const PageTabAccessible*>(child);
    if (pageTab->strip() != strip())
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
