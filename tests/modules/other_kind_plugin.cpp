#include "tests/modules/other_kind_plugin.h"

#include <cstdlib>

namespace testing {

// The host must refuse the plugin from its metadata alone; running this is the fault.
OtherKindPlugin::OtherKindPlugin() {
    std::abort();
}

} // namespace testing
