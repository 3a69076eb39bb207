/*
 * Hands the registry three creation functions, each under the ProgID constant that its component's
 * header declares. Only the address of each create is passed, so registering builds no component,
 * and a ProgID and its function must be paired correctly here.
 */
#include "components_under_test.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "controls/imagelist/image_list_component.h"
#include "controls/tabstrip/tab_strip_component.h"
#include "runtime/component_registry.h"
#include "tab_bar_strip_component.h"
#include "tab_bar_strip_dispids.h"

namespace conformance {

void registerComponentsUnderTest(rt::ComponentRegistry& registry) {
    registry.registerClass(QString::fromLatin1(components::TabStripProgId),
                           &controls::TabStripComponent::create);
    registry.registerClass(QString::fromLatin1(components::ImageListProgId),
                           &controls::ImageListComponent::create);
    registry.registerClass(QString::fromLatin1(qtabbarstrip::ProgId),
                           &qtabbarstrip::TabBarStripComponent::create);
}

} // namespace conformance
