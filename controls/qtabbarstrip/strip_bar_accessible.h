#pragma once

#include <QAccessibleWidget>

#include <cstdint>
#include <unordered_map>

namespace qtabbarstrip {

class StripTabBar;

// Registers the accessibility factory for the strip's bar; once per process is enough.
void installStripBarAccessibility();

// The bar as assistive technology sees it: a page tab list whose children are the
// tabs alone. Qt's own interface for a tab bar marks the current tab focused wherever
// the focus is, never selected, every tab showing however far it is scrolled, and
// keeps a removed tab's interface naming whatever tab comes to its index.
class StripBarAccessible final : public QAccessibleWidget {
public:
    explicit StripBarAccessible(StripTabBar* bar);
    ~StripBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    StripTabBar* bar() const;
    // Deletes the interfaces of tabs that are gone, when the number of tabs changed.
    void dropRemovedTabs() const;

    // The page tabs by the serial of the tab they stand for.
    mutable std::unordered_map<std::uint64_t, QAccessible::Id> pageTabs_;
    mutable int countSeen_ = 0;
};

} // namespace qtabbarstrip
