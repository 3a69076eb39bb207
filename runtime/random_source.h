#pragma once

#include <cstdint>

namespace rt {

// The next single-precision value in [0, 1). Replaceable so tests can fix the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

} // namespace rt
