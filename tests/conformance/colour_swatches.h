#pragma once

#include "hosting/dispatch.h"
#include "hosting/image_source.h"

#include <QColor>

namespace conformance {

// An image list of the suite's own whose pictures are squares of one colour each,
// unlike any a style draws, so that the suite can tell which picture a tab shows
// whatever size the strip draws it at.
class ColourSwatches : public hosting::Dispatch, public hosting::ImageSource {
public:
    static constexpr int Count = 6;
    static QRgb colour(int index);

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override;
    int pictureCount() const override { return Count; }
    QImage picture(int index) const override;
};

} // namespace conformance
