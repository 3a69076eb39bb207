#pragma once

#include "runtime/random_source.h"

#include <cstdint>

namespace rt {

// A 24-bit linear congruential generator. Its values are multiples of 2^-24 below one,
// which a float holds exactly, so a draw is never rounded up to 1. It starts from the
// same state in every run.
class DefaultRandomSource final : public RandomSource {
public:
    float next() override;

private:
    std::uint32_t state_ = 0x50000;
};

} // namespace rt
