/*
 * Turns the character drawings into what the window consumes: encoded records for the image list
 * and a two-size QIcon.
 */
#include "window/pictures/stored_pictures.h"

#include "window/pictures/icon_art.h"
#include "window/pictures/image_list_art.h"
#include "window/pictures/stored_image_encoder.h"

#include <QPixmap>

#include <vector>

namespace pictures {

QByteArray storedImageBytes() {
    std::vector<QImage> images;
    for (const CharacterArt& art : imageListArt())
        images.push_back(art.toImage());
    return StoredImageEncoder::encode(images);
}

hosting::Variant storedImagesVariant() {
    // Latin-1 maps byte values 0 to 255 to the same code points, so no byte is altered as UTF-8
    // decoding could do.
    return hosting::Variant::text(QString::fromLatin1(storedImageBytes()));
}

QIcon testerIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(smallIconArt().toImage()));
    icon.addPixmap(QPixmap::fromImage(largeIconArt().toImage()));
    return icon;
}

} // namespace pictures
