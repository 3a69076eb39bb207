#pragma once

#include <hosting/component.h>
#include <hosting/image_source.h>

#include <QImage>

#include <vector>

namespace example {

// An image list: ImageCount for the host, and the pictures for a tab strip, which
// finds them by casting the object it is handed to hosting::ImageSource.
class ImageList final : public hosting::Component, public hosting::ImageSource {
public:
    // Reads the pictures from the stored settings; throws hosting::RuntimeError naming the
    // setting at fault, so that nothing half-built is handed back.
    static std::shared_ptr<ImageList> create(const hosting::StoredSettings& settings);

    explicit ImageList(std::vector<QImage> pictures);

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override;

    int pictureCount() const override;
    QImage picture(int index) const override;

private:
    std::vector<QImage> pictures_;
};

} // namespace example
