#pragma once

#include <QAccessibleWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace controls {

class PageTabAccessible;
class TabStripWidget;
struct Tab;

// Registers the accessibility factory for the strip; once per process is enough.
void installTabStripAccessibility();

// The strip as assistive technology sees it: a page tab list with one page tab per
// tab. The page tabs follow their tabs through inserts and removes, so a removed tab's
// interface turns invalid instead of describing its neighbour.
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
    struct Entry {
        const Tab* tab = nullptr;             // null until a page tab needs it
        PageTabAccessible* pageTab = nullptr; // null until one is made
        QAccessible::Id id = 0;               // the page tab's in Qt's cache
    };

    TabStripWidget* strip() const;
    // Brings the entries up to the model's tabs after tabs were added or removed: they
    // replay the edits since, or, when the model no longer keeps those, every tab is
    // walked once. The page tabs of removed tabs are deleted.
    void renew() const;
    void rebuild() const;
    static void retire(const Entry& entry);

    // One per tab, in order, as of renewedRevision_; the list owns the page tabs.
    mutable std::vector<Entry> byIndex_;
    mutable std::optional<std::uint64_t> renewedRevision_;
};

} // namespace controls
