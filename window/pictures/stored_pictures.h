#pragma once

#include "hosting/variant.h"

#include <QByteArray>
#include <QIcon>

namespace pictures {

// The image list's "images": six 16 x 16 pictures in the stored layout, 5640 bytes.
QByteArray storedImageBytes();

// The same bytes as the image list takes them. A variant has no byte array, so the
// bytes travel as text of one character per byte (the Latin-1 reading of the bytes).
hosting::Variant storedImagesVariant();

// The window's and the application's icon, in 16 x 16 and 32 x 32, drawn in the 16 VGA
// colours with a transparent surround. Needs a QGuiApplication.
QIcon testerIcon();

} // namespace pictures
