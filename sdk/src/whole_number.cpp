#include "hosting/whole_number.h"

#include "hosting/runtime_error.h"

#include <cmath>
#include <limits>

namespace hosting {

namespace {

template <typename Int> Int toWhole(double value) {
    if (!std::isfinite(value))
        throw RuntimeError(QStringLiteral("Overflow"));
    // Halves to even by hand: nearbyint follows the floating-point rounding mode, which
    // a module may have changed. floor and the difference below are exact in any mode.
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw RuntimeError(QStringLiteral("Overflow"));
    return static_cast<Int>(rounded);
}

} // namespace

std::int32_t toWholeInt32(double value) {
    return toWhole<std::int32_t>(value);
}

std::int16_t toWholeInt16(double value) {
    return toWhole<std::int16_t>(value);
}

QString wholeNumberText(std::int64_t value) {
    // QString::number never groups digits or pads; it is locale independent.
    return QString::number(value);
}

} // namespace hosting
