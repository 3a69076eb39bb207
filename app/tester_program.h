#pragma once

#include <functional>

namespace rt {
class ComponentRegistry;
}

namespace app {

// The whole program: the application, the tester window with the components of the
// registry (made once the application exists), a creation fault shown in a box and
// on stderr. Returns the exit status: 1 after a creation fault.
int runTesterProgram(int argc, char* argv[],
                     const std::function<rt::ComponentRegistry()>& makeRegistry);

} // namespace app
