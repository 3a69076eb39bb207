#pragma once

namespace rt {
class ComponentRegistry;
}

namespace controls {

inline constexpr const char* TabStripProgId = "zphTabStrip.TabControl";
inline constexpr const char* ImageListProgId = "zphIml.zphImageList";

// Registers the tab strip and the image list under their ProgIDs.
void registerControls(rt::ComponentRegistry& registry);

} // namespace controls
