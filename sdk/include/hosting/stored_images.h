#pragma once

#include "hosting/hosting_export.h"

#include <QByteArrayView>
#include <QImage>

#include <cstddef>
#include <vector>

namespace hosting {

// Reads an image list's stored images (the "images" setting, as bytes): a run of fixed-size
// records, each a 16 x 16 picture of 24-bit colour with a 1-bit mask. Every field is checked, so a
// damaged set fails here with a message that says which record and field are wrong, instead of
// turning into garbled pictures later.
class HOSTING_EXPORT StoredImages {
public:
    static constexpr int ImageSide = 16;
    static constexpr std::size_t RecordSize = 940;

    // ARGB32 premultiplied images, one per record; a set mask bit gives a fully
    // transparent pixel. Throws hosting::RuntimeError naming the fault.
    static std::vector<QImage> decode(QByteArrayView bytes);

private:
    static QImage decodeRecord(QByteArrayView record, std::size_t index);
};

} // namespace hosting
