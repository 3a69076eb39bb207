#include "hosting/whole_number.h"

#include "hosting/runtime_error.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {

template <typename Int> Int toWhole(double value) {
    if (!std::isfinite(value))
        throw RuntimeError(QStringLiteral("Overflow"));
    // nearbyint honours the default rounding mode, which is round-half-even.
    const double rounded = std::nearbyint(value);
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

} // namespace rt
