#pragma once

#include "hosting/twips.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace rt {

// The nearest device-independent pixel. Kept within what a widget accepts, so that a
// huge length shows as a huge widget instead of overflowing.
inline int twipsToPixels(double twips) {
    const double pixels = std::round(twips / hosting::TwipsPerPixel);
    return static_cast<int>(std::clamp(pixels, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX)));
}

inline float pixelsToTwips(int pixels) {
    return static_cast<float>(double(pixels) * hosting::TwipsPerPixel);
}

} // namespace rt
