#pragma once

#include "runtime/random_source.h"
#include "tests/reliability/journal.h"

#include <array>
#include <cstddef>
#include <memory>

namespace reliability {

// Gives the current step's draws, then 0.5, and writes each into the journal. In some
// runs it hands out the platform's default generator's draws instead, still journalled,
// so the checks learn every draw from the journal and never from the step.
class MonkeyRandom final : public rt::RandomSource {
public:
    explicit MonkeyRandom(Journal& journal, std::unique_ptr<rt::RandomSource> platform = nullptr)
        : journal_(journal), platform_(std::move(platform)) {}

    void setDraws(std::array<float, 2> draws) {
        draws_ = draws;
        used_ = 0;
    }
    float next() override;

private:
    Journal& journal_;
    std::unique_ptr<rt::RandomSource> platform_;
    std::array<float, 2> draws_{0.5f, 0.5f};
    std::size_t used_ = 0;
};

} // namespace reliability
