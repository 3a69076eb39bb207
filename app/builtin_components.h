#pragma once

namespace rt {
class ComponentRegistry;
}

namespace app {

// Registers our tab strip and image list under the ProgIDs the window asks for.
void registerBuiltinComponents(rt::ComponentRegistry& registry);

} // namespace app
