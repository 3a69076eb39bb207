#pragma once

#include <cstdlib>

namespace bench {

// bench/run --quick sets TESTER_BENCH_QUICK: the largest sizes are left out, so a
// smoke run of every benchmark stays short.
inline bool quickRun() {
    const char* value = std::getenv("TESTER_BENCH_QUICK");
    return value && *value && *value != '0';
}

} // namespace bench
