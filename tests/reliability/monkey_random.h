#pragma once

#include "runtime/random_source.h"
#include "tests/reliability/journal.h"

#include <array>
#include <cstddef>

namespace reliability {

// Gives the current step's draws, then 0.5, and writes each into the journal.
class MonkeyRandom final : public rt::RandomSource {
public:
    explicit MonkeyRandom(Journal& journal) : journal_(journal) {}

    void setDraws(std::array<float, 2> draws) {
        draws_ = draws;
        used_ = 0;
    }
    float next() override;

private:
    Journal& journal_;
    std::array<float, 2> draws_{0.5f, 0.5f};
    std::size_t used_ = 0;
};

} // namespace reliability
