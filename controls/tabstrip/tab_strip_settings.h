#pragma once

#include "hosting/component.h"
#include "hosting/font_object.h"

#include <QSize>

namespace controls {

// What the strip restores from its stored settings. Every key must be there with
// its own type: a set that lacks one or holds it with another type is refused with a
// message that names the key, since a silent default would hide a broken form.
// Keys the strip does not know are passed over; a key given twice is refused, and so is
// a font that the font object's own puts would refuse.
struct TabStripSettings {
    int extentX = 0; // hundredths of a millimetre
    int extentY = 0;
    rt::FontDescription font;
    bool hotTrack = false;

    static TabStripSettings fromStored(const rt::StoredSettings& settings);

    // The initial size in device-independent pixels, from the extents.
    QSize pixelSize() const;
};

} // namespace controls
