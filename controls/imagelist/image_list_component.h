#pragma once

#include "hosting/component.h"
#include "hosting/image_source.h"

#include <QImage>

#include <memory>
#include <vector>

namespace controls {

// The image list: a fixed set of images restored from its stored settings. It offers
// its pictures to a tab strip, in whatever module, as a hosting::ImageSource.
class ImageListComponent final : public hosting::Component, public hosting::ImageSource {
public:
    // Throws hosting::RuntimeError naming the key or the field at fault when the stored
    // settings are not a valid image set.
    static std::shared_ptr<hosting::Component> create(const hosting::StoredSettings& settings,
                                                      const hosting::ComponentSite& site);

    explicit ImageListComponent(std::vector<QImage> images);

    int imageCount() const { return static_cast<int>(images_.size()); }
    // ARGB32 premultiplied, transparent where the mask says so. A null image for an
    // index outside 0 .. imageCount()-1.
    QImage image(int index) const;

    int pictureCount() const override { return imageCount(); }
    QImage picture(int index) const override { return image(index); }

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override;

private:
    std::vector<QImage> images_;
};

} // namespace controls
