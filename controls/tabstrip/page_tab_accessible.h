#pragma once

#include "tabstrip/tab.h"

#include <QAccessibleInterface>
#include <QPointer>

#include <cstdint>
#include <optional>

namespace controls {

class TabStripWidget;

// One tab of the strip for assistive technology. Its press action presses the tab the
// way the mouse does, so the strip's owner decides what follows, as for a click.
class PageTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The list owns its page tabs and deletes them before it goes.
    PageTabAccessible(TabStripWidget* strip, std::uint64_t revision, int index, const Tab& tab)
        : strip_(strip), tabId_(tab.id), place_(Place{revision, index, &tab}) {}

    std::uint64_t tabId() const { return tabId_; }
    TabStripWidget* strip() const { return strip_; }
    std::optional<int> index() const;
    // Where the list found this tab, as of the model's `revision`.
    void place(std::uint64_t revision, int index) const;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    struct Place {
        std::uint64_t revision;
        int index;
        const Tab* tab;
    };
    // The tab's place, brought up to date only after tabs were added or removed: a screen
    // reader asks each page tab for its name, state and rectangle one call at a time.
    // Null once the tab is gone. A tab never moves in memory while it lives.
    const Place* located() const;
    // The part of the tab in view, in the strip's pixels; empty when out of view.
    QRect shownRect(int tab) const;

    QPointer<TabStripWidget> strip_;
    std::uint64_t tabId_;
    mutable std::optional<Place> place_;
};

} // namespace controls
