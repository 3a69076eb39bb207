#pragma once

#include <hosting/component.h>
#include <hosting/image_source.h>

#include <QImage>

#include <vector>

namespace example {

// An image list: ImageCount for the host, and the pictures for a tab strip, which
// finds them by casting the object it is handed to rt::ImageSource.
class ImageList final : public rt::Component, public rt::ImageSource {
public:
    // Reads the pictures from the stored settings; throws rt::RuntimeError naming the
    // setting at fault, so that nothing half-built is handed back.
    static std::shared_ptr<ImageList> create(const rt::StoredSettings& settings);

    explicit ImageList(std::vector<QImage> pictures);

    rt::Variant invoke(rt::DispId id, rt::InvokeKind kind,
                       std::span<const rt::Variant> args) override;

    int pictureCount() const override;
    QImage picture(int index) const override;

private:
    std::vector<QImage> pictures_;
};

} // namespace example
