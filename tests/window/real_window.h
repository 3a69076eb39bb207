#pragma once

#include "components/tab_strip.h"
#include "runtime/component_registry.h"
#include "tests/support/recording_component.h"
#include "window/frmTabTest.h"

#include <QAccessible>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace testing {

// The tester window with the real tab strip and image list, offscreen.
struct RealWindow {
    explicit RealWindow(std::vector<float> draws = {0.5f}, bool scriptedDialogs = true) {
        std::unique_ptr<ScriptedDialogs> scripted;
        if (scriptedDialogs) {
            scripted = std::make_unique<ScriptedDialogs>();
            dialogs = scripted.get();
        }
        auto fixed = std::make_unique<FixedRandom>(std::move(draws));
        random = fixed.get();
        window = frmTabTest::create(registry, std::move(scripted), std::move(fixed));
    }

    void show() {
        window->show();
        QWidget* top = window->form().window();
        top->activateWindow();
        (void)QTest::qWaitForWindowExposed(top);
        // Under Wayland the compositor activates the window when it likes, and Qt's own
        // wait gives up at once there; wait for what the focus lines need.
        (void)QTest::qWaitFor([top] { return top->isActiveWindow(); }, 5000);
    }

    template <typename T> T& control(const char* name) const {
        return window->form().control<T>(QString::fromLatin1(name));
    }
    rt::HostedComponent& stripHost() const { return control<rt::HostedComponent>("tabTest"); }
    QWidget* strip() const { return stripHost().widget(); }
    // The strip as the window's own code sees it.
    components::TabStrip tabs() const { return components::TabStrip(stripHost().object()); }
    int tabCount() const { return tabs().TabCount(); }
    QString tabKey(int index) const { return tabs().TabKey(index); }
    QStringList keys() const {
        QStringList all;
        for (int i = 1; i <= tabCount(); ++i)
            all << tabKey(i);
        return all;
    }
    QStringList log() const {
        auto& list = control<rt::ListBox>("lstInfo");
        QStringList lines;
        for (int i = 0; i < list.listCount(); ++i)
            lines << list.list(i);
        return lines;
    }
    // The centre of the tab with the caption, in the strip's coordinates, found the way
    // assistive technology finds it: a page tab anywhere under the strip.
    QPoint tabCentre(const QString& caption) const {
        QAccessibleInterface* tab =
            findTab(QAccessible::queryAccessibleInterface(strip()), caption);
        return tab ? strip()->mapFromGlobal(tab->rect().center()) : QPoint(-1, -1);
    }
    static QAccessibleInterface* findTab(QAccessibleInterface* at, const QString& caption) {
        if (!at)
            return nullptr;
        if (at->role() == QAccessible::PageTab && at->text(QAccessible::Name) == caption)
            return at;
        for (int i = 0; i < at->childCount(); ++i)
            if (QAccessibleInterface* found = findTab(at->child(i), caption))
                return found;
        return nullptr;
    }
    // A click where a user would click: on the innermost widget under the tab.
    void clickTab(const QString& caption, Qt::MouseButton button = Qt::LeftButton) const {
        const QPoint at = tabCentre(caption);
        QVERIFY2(at.x() >= 0, qPrintable("no tab " + caption));
        QWidget* target = strip()->childAt(at);
        if (!target)
            target = strip();
        QTest::mouseClick(target, button, {}, target->mapFrom(strip(), at));
    }

    // The registered modules, as the tester itself loads them.
    rt::ComponentRegistry registry = rt::ComponentRegistry::platform();
    ScriptedDialogs* dialogs = nullptr;
    FixedRandom* random = nullptr;
    std::unique_ptr<frmTabTest> window;
};

} // namespace testing
