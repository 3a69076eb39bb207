/*
 * Hands out random draws and journals each one as it is taken.
 */
#include "tests/reliability/monkey_random.h"

namespace reliability {

float MonkeyRandom::next() {
    // After setDraws() with 0.25 and 0.75, the third call gives 0.5.
    const float value = platform_               ? platform_->next()
                        : used_ < draws_.size() ? draws_[used_]
                                                : 0.5f;
    ++used_;
    JournalEntry entry(JournalEntry::Draw);
    entry.value = value;
    journal_.push_back(entry);
    return value;
}

} // namespace reliability
