#pragma once

#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace bench {

// Runs at the end of main, while the application object still lives.
void atBenchmarksEnd(std::function<void()> cleanup);
void runBenchmarksEndCleanups();

// Google Benchmark calls a benchmark several times while it settles the iteration
// count; building 10,000 tabs each time would cost more than the measurement. One
// fixture per argument set is kept until the end of the run.
template <typename Fixture, typename... Key> Fixture& cachedFixture(Key... key) {
    using Cache = std::map<std::tuple<Key...>, std::unique_ptr<Fixture>>;
    static Cache* cache = [] {
        auto* made = new Cache;
        atBenchmarksEnd([made] { delete made; });
        return made;
    }();
    auto& slot = (*cache)[std::tuple<Key...>(key...)];
    if (!slot)
        slot = std::make_unique<Fixture>(key...);
    return *slot;
}

} // namespace bench
