#pragma once

#include "hosting/hosting_export.h"

#include <QString>

#include <cstdint>

namespace hosting {

// Rounds to the nearest whole number, a value exactly halfway going to the even
// neighbour (2.5 -> 2, 3.5 -> 4). Throws RuntimeError("Overflow") when the result
// does not fit, and for NaN and infinities.
HOSTING_EXPORT std::int32_t toWholeInt32(double value);
HOSTING_EXPORT std::int16_t toWholeInt16(double value);

// Plain decimal digits with a leading hyphen-minus when negative; nothing else, in
// any locale.
HOSTING_EXPORT QString wholeNumberText(std::int64_t value);

} // namespace hosting
