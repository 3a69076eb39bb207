#pragma once

#include "hosting/hosting_export.h"

#include <QImage>

namespace hosting {

// The pictures of an image list, for a component that draws them (a tab strip shows
// each tab with the picture at its image index). An image list object offers them by
// deriving from this beside its dispatch interface; a user of the object reaches them
// with dynamic_cast<const hosting::ImageSource*> on the dispatch object it was handed. An
// object that does not derive from it has no pictures to give, which is no error: the
// user then draws none. The type lives in the hosting library, so the cast works across
// modules that know nothing of each other's classes.
class HOSTING_EXPORT ImageSource {
public:
    virtual ~ImageSource();
    // The number of pictures; indexes run from 0 to pictureCount() - 1.
    virtual int pictureCount() const = 0;
    // The picture at the index, ARGB32 premultiplied with its transparency; a null
    // image for an index outside the range.
    virtual QImage picture(int index) const = 0;
};

// The picture at the index as a user may draw it: ARGB32 premultiplied, or null for an
// index outside the range. An image list is another module and may give anything:
// whatever picture() throws comes out as a RuntimeError, and so does a picture that
// cannot be drawn (an indexed one without a colour table would crash QPainter).
HOSTING_EXPORT QImage drawablePicture(const ImageSource& source, int index);

} // namespace hosting
