#pragma once

#include <QAccessibleWidget>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace controls {

class PageTabAccessible;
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
    // After tabs were added or removed, walks the tabs once in order: the page tabs
    // learn their new indexes, and those of removed tabs are deleted. A walk over every
    // tab then costs no lookup per tab.
    void renew() const;

    struct PageTab {
        QAccessible::Id id;
        PageTabAccessible* pageTab;
    };
    // The page tabs made so far, by tab id; the list owns them.
    mutable std::unordered_map<std::uint64_t, PageTab> pageTabs_;
    // The same by index, as of renewedRevision_; null where none was made yet.
    mutable std::vector<PageTabAccessible*> byIndex_;
    mutable std::optional<std::uint64_t> renewedRevision_;
};

} // namespace controls
