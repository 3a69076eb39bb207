#pragma once

#include <hosting/component.h>
#include <hosting/image_source.h>

#include <QColor>

#include <vector>

namespace example {

// The smallest image list that a tab strip can use: ImageCount for the host, and
// the pictures, squares of solid colour, for the strip.
class SolidImageList final : public rt::Component, public rt::ImageSource {
public:
    explicit SolidImageList(std::vector<QColor> colours);

    rt::Variant invoke(rt::DispId id, rt::InvokeKind kind,
                       std::span<const rt::Variant> args) override;

    int pictureCount() const override;
    QImage picture(int index) const override;

private:
    std::vector<QColor> colours_;
};

} // namespace example
