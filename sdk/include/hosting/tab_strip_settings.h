#pragma once

#include "hosting/component.h"
#include "hosting/font_object.h"
#include "hosting/hosting_export.h"

#include <QSize>

namespace hosting {

// What a tab strip is created with: the stored settings "_extentx" and "_extenty"
// (VT_I4, hundredths of a millimetre, not negative), "font" (a font object) and
// "hottrack" (VT_BOOL). Every key must be there with its own type, since a silent
// default would hide a broken form; keys beyond these are passed over, and a key given
// twice is refused, as is a font that the font object's own puts would refuse.
struct HOSTING_EXPORT TabStripSettings {
    QSize pixelSize; // from the extents, in device-independent pixels
    FontDescription font;
    bool hotTrack = false;

    // Throws RuntimeError("<component>: stored setting \"<key>\" ...") naming the fault.
    static TabStripSettings fromStored(const QString& component, const StoredSettings& settings);
};

} // namespace hosting
