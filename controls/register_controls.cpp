/*
 * Ties each ProgID to the create function of its component, so that the registry can make the tab
 * strip and the image list.
 */
#include "controls/register_controls.h"

#include "controls/imagelist/image_list_component.h"
#include "controls/tabstrip/tab_strip_component.h"
#include "runtime/component_registry.h"

namespace controls {

void registerControls(rt::ComponentRegistry& registry) {
    registry.registerClass(QString::fromLatin1(TabStripProgId), &TabStripComponent::create);
    registry.registerClass(QString::fromLatin1(ImageListProgId), &ImageListComponent::create);
}

} // namespace controls
