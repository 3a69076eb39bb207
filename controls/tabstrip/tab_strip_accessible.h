#pragma once

#include <QAccessibleWidget>

#include <cstdint>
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

private:
    TabStripWidget* strip() const;

    mutable std::unordered_map<std::uint64_t, QAccessible::Id> pageTabs_;
};

} // namespace controls
