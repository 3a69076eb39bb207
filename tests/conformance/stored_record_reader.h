#pragma once

#include <QByteArrayView>
#include <QImage>

namespace conformance {

// The suite's own reading of the image list's stored record, the oracle for the
// pictures an image list gives: record `index` of 940 bytes, a 16 x 16 picture whose
// colour rows (blue, green, red) and mask rows are stored bottom first, a set mask bit
// making a pixel transparent. ARGB32; a transparent pixel is 0. It checks no header:
// the pictures alone are compared.
QImage storedRecordPicture(QByteArrayView records, int index);

} // namespace conformance
