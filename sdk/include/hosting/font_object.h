#pragma once

#include "hosting/dispatch.h"
#include "hosting/hosting_export.h"

#include <QFont>
#include <QString>

namespace hosting {

// A font as the window's description and stored settings give it.
struct FontDescription {
    QString name;
    double pointSize = 8.25;
    int weight = 400; // 100..900
    int charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const FontDescription&) const = default;
};

// Throws RuntimeError naming the field and the fault when the description is not a
// font: a stored font is held to the same rules as the font object's puts.
HOSTING_EXPORT void requireValidFont(const FontDescription& description);

// The Qt font for a description. Where the family is missing, fontconfig's nearest
// match stands in; the style hint keeps that match a sans-serif one.
HOSTING_EXPORT QFont toQFont(const FontDescription& description);

// A font passed as a stored setting: a dispatch object with the usual font members.
class HOSTING_EXPORT FontObject : public Dispatch {
public:
    enum Member : DispId {
        Name = 0,
        Size = 2,
        Bold = 3,
        Italic = 4,
        Underline = 5,
        Strikethrough = 6,
        Weight = 7,
        Charset = 8,
    };

    explicit FontObject(FontDescription description) : description_(std::move(description)) {}
    const FontDescription& description() const { return description_; }

    Variant invoke(DispId id, InvokeKind kind, std::span<const Variant> args) override;

private:
    FontDescription description_;
};

} // namespace hosting
