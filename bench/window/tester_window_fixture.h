#pragma once

#include "components/tab_strip.h"
#include "runtime/component_registry.h"
#include "window/frmTabTest.h"

#include <QCoreApplication>

#include <memory>

namespace bench {

// The real tester window with the real controls, shown (offscreen in bench/run). The
// strip is the module registered for `stripProgId`, hosted as the tester's own.
struct TesterWindow {
    explicit TesterWindow(
        const QString& stripProgId = QString::fromLatin1(components::TabStripProgId)) {
        if (stripProgId != QLatin1String(components::TabStripProgId)) {
            const rt::ComponentRegistry modules = registry;
            registry.registerClass(QString::fromLatin1(components::TabStripProgId),
                                   [modules, stripProgId](const hosting::StoredSettings& settings,
                                                          const hosting::ComponentSite& site) {
                                       return modules.create(stripProgId, settings, site);
                                   });
        }
        window = frmTabTest::create(registry);
        window->show();
        // Lets the window be exposed, so that a repaint really paints.
        QCoreApplication::processEvents();
    }
    rt::Form& form() const { return window->form(); }
    components::TabStrip tabStrip() const {
        return components::TabStrip(
            form().control<rt::HostedComponent>(QStringLiteral("tabTest")).object());
    }

    rt::ComponentRegistry registry = rt::ComponentRegistry::platform();
    std::unique_ptr<frmTabTest> window;
};

} // namespace bench
