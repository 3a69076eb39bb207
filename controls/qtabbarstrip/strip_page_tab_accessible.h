#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include <cstdint>
#include <optional>

namespace qtabbarstrip {

class StripTabBar;

// One tab of the bar for assistive technology, following its tab by serial, so that it
// turns invalid when the tab goes. Its press action clicks the tab as the mouse does,
// so BeforeClick can still cancel it.
class StripPageTabAccessible final : public QAccessibleInterface,
                                     public QAccessibleActionInterface {
public:
    StripPageTabAccessible(StripTabBar* bar, std::uint64_t serial) : bar_(bar), serial_(serial) {}

    std::uint64_t serial() const { return serial_; }
    std::optional<int> index() const;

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
    QPointer<StripTabBar> bar_;
    std::uint64_t serial_;
};

} // namespace qtabbarstrip
