#pragma once

namespace rt {
class ComponentRegistry;
}

namespace conformance {

// The components this project builds, under their ProgIDs: our tab strip and image
// list, and the strip on Qt's tab bar.
void registerComponentsUnderTest(rt::ComponentRegistry& registry);

} // namespace conformance
