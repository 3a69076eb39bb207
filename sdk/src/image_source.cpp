/*
 * Stands between an image list and the code that paints its pictures: it fetches one picture,
 * turns whatever the list throws into a RuntimeError, and brings the result to a single pixel
 * format.
 */
#include "hosting/image_source.h"

#include "hosting/runtime_error.h"

namespace hosting {

// Out of line, so that the type's identity is the hosting library's alone.
ImageSource::~ImageSource() = default;

QImage drawablePicture(const ImageSource& source, int index) {
    const QString which = QStringLiteral("The image list's picture ") + QString::number(index);
    QImage picture;
    try {
        picture = source.picture(index);
    } catch (...) {
        // currentErrorDescription() rethrows the exception in flight, so it has to be called
        // inside this handler.
        throw RuntimeError(which + QStringLiteral(" failed: ") + currentErrorDescription());
    }
    // A null picture is the answer for an index out of range, so it is passed on as null rather
    // than raised.
    if (picture.isNull())
        return {};
    const bool indexed = picture.format() == QImage::Format_Indexed8 ||
                         picture.format() == QImage::Format_Mono ||
                         picture.format() == QImage::Format_MonoLSB;
    if (picture.format() == QImage::Format_Invalid || (indexed && picture.colorCount() == 0))
        throw RuntimeError(which + QStringLiteral(" cannot be drawn: it is an indexed picture "
                                                  "without a colour table"));
    if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    QImage converted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The source was not null, so a null result here means the conversion itself failed.
    if (converted.isNull())
        throw RuntimeError(which + QStringLiteral(" cannot be drawn: it cannot be converted "
                                                  "from its format"));
    return converted;
}

} // namespace hosting
