#include "runtime/default_random_source.h"

namespace rt {

namespace {
// An odd increment and a multiplier one above a multiple of four give the full period
// of 2^24 values.
constexpr std::uint32_t multiplier = 0x43FD43FD;
constexpr std::uint32_t increment = 0xC39EC3;
constexpr std::uint32_t mask = 0xFFFFFF;
constexpr float scale = 1.0f / 16777216.0f;
} // namespace

float DefaultRandomSource::next() {
    state_ = (state_ * multiplier + increment) & mask;
    return static_cast<float>(state_) * scale;
}

} // namespace rt
