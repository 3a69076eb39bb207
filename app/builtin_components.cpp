/*
 * Ties each of our two ProgIDs to the create function of its component class, so that the registry
 * passed in can make them in-process. Nothing is created here.
 */
#include "app/builtin_components.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "imagelist/image_list_component.h"
#include "runtime/component_registry.h"
#include "tabstrip/tab_strip_component.h"

namespace app {

void registerBuiltinComponents(rt::ComponentRegistry& registry) {
    registry.registerClass(QString::fromLatin1(components::TabStripProgId),
                           &controls::TabStripComponent::create);
    registry.registerClass(QString::fromLatin1(components::ImageListProgId),
                           &controls::ImageListComponent::create);
}

} // namespace app
