#pragma once

#include "hosting/hosting_export.h"

namespace hosting {

// The contract's lengths are twips: 1440 to the inch, 15 to a device-independent pixel.
// A stored extent is in hundredths of a millimetre, 2540 to the inch.
inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsPerInch = 1440;
inline constexpr int HundredthsOfMmPerInch = 2540;

// The nearest device-independent pixel to a stored extent.
HOSTING_EXPORT int pixelsFromExtent(int hundredthsOfMm);

} // namespace hosting
