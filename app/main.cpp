#include "app/tester_program.h"
#include "runtime/component_registry.h"

int main(int argc, char* argv[]) {
    // The components are the modules registered for their ProgIDs: ours out of the box,
    // or whatever the user registered in their place.
    return app::runTesterProgram(argc, argv, [] { return rt::ComponentRegistry::platform(); });
}
