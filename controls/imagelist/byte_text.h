#pragma once

#include "hosting/variant.h"

#include <QByteArray>

namespace controls {

// Variants have no byte-array type, so a stored byte array travels as text holding one
// byte per character, 0 to 255 (the Latin-1 reading of the bytes). The tester packs
// its stored images the same way.
rt::Variant bytesAsText(const QByteArray& bytes);

// Throws rt::RuntimeError naming `key` when the value is not text or holds a character
// above 255.
QByteArray bytesFromText(const rt::Variant& value, const QString& key);

} // namespace controls
