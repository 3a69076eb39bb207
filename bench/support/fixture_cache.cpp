#include "bench/support/fixture_cache.h"

#include <vector>

namespace bench {

namespace {
std::vector<std::function<void()>>& cleanups() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void atBenchmarksEnd(std::function<void()> cleanup) {
    cleanups().push_back(std::move(cleanup));
}

void runBenchmarksEndCleanups() {
    // Widgets must go before the application object.
    for (auto& cleanup : cleanups())
        cleanup();
    cleanups().clear();
}

} // namespace bench
