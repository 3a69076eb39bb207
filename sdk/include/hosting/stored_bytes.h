#pragma once

#include "hosting/hosting_export.h"
#include "hosting/variant.h"

#include <QByteArray>

namespace hosting {

// Variants have no byte-array type, so a stored byte array travels as text holding one
// byte per character, 0 to 255 (the Latin-1 reading of the bytes). The tester packs
// its stored images the same way; an image list reads them back with bytesFromText.
HOSTING_EXPORT Variant bytesAsText(const QByteArray& bytes);

// Throws hosting::RuntimeError naming `key` when the value is not text or holds a character
// above 255.
HOSTING_EXPORT QByteArray bytesFromText(const Variant& value, const QString& key);

} // namespace hosting
