// The tester with our components linked in and created by in-process factories, as it
// was before they became modules: beside the real tester, it shows what loading the
// modules costs at start-up.
#include "app/tester_program.h"
#include "components/image_list.h"
#include "components/tab_strip.h"
#include "imagelist/image_list_component.h"
#include "runtime/component_registry.h"
#include "tabstrip/tab_strip_component.h"

int main(int argc, char* argv[]) {
    return app::runTesterProgram(argc, argv, [] {
        rt::ComponentRegistry registry;
        registry.registerClass(QString::fromLatin1(components::TabStripProgId),
                               &controls::TabStripComponent::create);
        registry.registerClass(QString::fromLatin1(components::ImageListProgId),
                               &controls::ImageListComponent::create);
        return registry;
    });
}
