/*
 * Presents the tab bar to Qt's accessibility as a list of page tabs. An installed factory builds
 * the bar's interface, and child() then makes the page tabs on demand, registers them with
 * QAccessible and keeps their ids under the tabs' serials. A tab therefore keeps its interface
 * while its index shifts. Hit testing and focus both end in child(), which is also where the
 * interfaces of vanished tabs are deleted.
 */
#include "strip_bar_accessible.h"

#include "strip_page_tab_accessible.h"
#include "strip_tab_bar.h"

namespace qtabbarstrip {

namespace {

QAccessibleInterface* stripBarFactory(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<StripTabBar*>(object))
        return new StripBarAccessible(bar);
    // Null lets QAccessible go on to the other installed factories.
    return nullptr;
}

} // namespace

void installStripBarAccessibility() {
    // The bar's constructor calls this for each bar; the static's initialiser runs for the first
    // call alone.
    static const bool installed = [] {
        QAccessible::installFactory(&stripBarFactory);
        return true;
    }();
    (void)installed;
}

StripBarAccessible::StripBarAccessible(StripTabBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList) {}

StripBarAccessible::~StripBarAccessible() {
    for (const auto& [serial, id] : pageTabs_)
        QAccessible::deleteAccessibleInterface(id);
}

StripTabBar* StripBarAccessible::bar() const {
    return static_cast<StripTabBar*>(widget());
}

int StripBarAccessible::childCount() const {
    return bar()->count();
}

void StripBarAccessible::dropRemovedTabs() const {
    if (countSeen_ == bar()->count())
        return;
    countSeen_ = bar()->count();
    for (auto it = pageTabs_.begin(); it != pageTabs_.end();) {
        if (!bar()->indexOfSerial(it->first)) {
            QAccessible::deleteAccessibleInterface(it->second);
            // erase() returns the next entry, so the iterator is advanced by hand only when the
            // entry stays.
            it = pageTabs_.erase(it);
        } else {
            ++it;
        }
    }
}

QAccessibleInterface* StripBarAccessible::child(int index) const {
    if (index < 0 || index >= bar()->count())
        return nullptr;
    // Here and not in the page tab: a page tab asking for its own index must not be
    // deleted under its own call.
    dropRemovedTabs();
    const std::uint64_t serial = bar()->serialAt(index);
    auto found = pageTabs_.find(serial);
    if (found == pageTabs_.end()) {
        auto* pageTab = new StripPageTabAccessible(bar(), serial);
        // Registering hands the object to QAccessible, which owns it from then on; it must be
        // released by its id and not with delete.
        found = pageTabs_.emplace(serial, QAccessible::registerAccessibleInterface(pageTab)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

int StripBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* pageTab = dynamic_cast<const StripPageTabAccessible*>(child);
    if (!pageTab)
        return -1;
    return pageTab->index().value_or(-1);
}

QAccessibleInterface* StripBarAccessible::childAt(int x, int y) const {
    const QPoint local = bar()->mapFromGlobal(QPoint(x, y));
    // The visible part is tested, so a point on a scroll button does not hit the tab beneath it.
    for (int i = 0; i < bar()->count(); ++i)
        if (bar()->visibleTabRect(i).contains(local))
            return child(i);
    return nullptr;
}

QAccessibleInterface* StripBarAccessible::focusChild() const {
    if (!bar()->hasFocus() || bar()->currentIndex() < 0)
        return nullptr;
    return child(bar()->currentIndex());
}

} // namespace qtabbarstrip
