#pragma once

#include <QAccessibleWidget>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace controls {

class TabStripWidget;

// Registers the accessibility factory for the strip; once per process is enough.
void installTabStripAccessibility();

// The strip as assistive technology sees it: a page tab list with one page tab per
// tab. The page tabs follow tabs by id, so a removed tab's interface turns invalid
// instead of describing its neighbour.
class TabStripAccessible final : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStripWidget* strip);
    ~TabStripAccessible() override;

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The tab's current index, or none once it is gone.
    std::optional<int> indexOfTab(std::uint64_t tabId) const;

private:
    TabStripWidget* strip() const;
    // Notes a change of the tabs, so that the interfaces of removed tabs are looked
    // for once per change and not on every call of a screen reader's walk.
    void sync() const;
    // Deletes the interfaces of tabs gone since sync() saw a change.
    void dropRemovedTabs() const;

    mutable std::unordered_map<std::uint64_t, QAccessible::Id> pageTabs_;
    mutable std::optional<std::uint64_t> syncedRevision_;
    mutable bool dropPending_ = false;
};

} // namespace controls
