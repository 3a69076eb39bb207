#pragma once

#include "hosting/component.h"
#include "hosting/font_object.h"

#include <QSize>

namespace qtabbarstrip {

// The stored settings a tab strip is created with: "_extentx" and "_extenty" (32-bit,
// hundredths of a millimetre), "font" (a font object) and "hottrack" (Boolean). A set
// without one of them, or with one of another type, is refused with a message naming
// the key, as is a key given twice or a font that is no font; keys beyond these are
// passed over.
struct StripSettings {
    QSize extent; // hundredths of a millimetre
    rt::FontDescription font;
    bool hotTrack = false;

    static StripSettings fromStored(const rt::StoredSettings& settings);

    // In device-independent pixels, 15 twips each.
    QSize pixelSize() const;
};

} // namespace qtabbarstrip
