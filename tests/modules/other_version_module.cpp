#include "tests/modules/other_version_module.h"

#include <cstdlib>

namespace testing {

// The host must refuse the module from its metadata alone; running this is the fault.
OtherVersionModule::OtherVersionModule() {
    std::abort();
}

} // namespace testing
