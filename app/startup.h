#pragma once

#include <QString>

#include <functional>
#include <memory>

class frmTabTest;

namespace rt {
class ComponentRegistry;
}

namespace app {

// Creates the tester window and shows it. When a component cannot be created, the
// fault goes to reportFault and nothing is shown: a half-built window would mislead
// the person testing. Returns null then.
std::unique_ptr<frmTabTest> startTester(const rt::ComponentRegistry& registry,
                                        const std::function<void(const QString&)>& reportFault);

} // namespace app
