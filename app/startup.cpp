/*
 * Builds the tester window from the registry and shows it once it is complete, turning a
 * hosting::RuntimeError into one call of reportFault and a null result. Other exceptions pass
 * through to the caller.
 */
#include "app/startup.h"

#include "hosting/runtime_error.h"
#include "window/frmTabTest.h"

namespace app {

std::unique_ptr<frmTabTest> startTester(const rt::ComponentRegistry& registry,
                                        const std::function<void(const QString&)>& reportFault) {
    std::unique_ptr<frmTabTest> window;
    try {
        window = frmTabTest::create(registry);
    } catch (const hosting::RuntimeError& error) {
        reportFault(error.description());
        return nullptr;
    }
    window->show();
    return window;
}

} // namespace app
