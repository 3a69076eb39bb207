#include "hosting/font_object.h"

#include "hosting/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace rt {

namespace {

// Debian's fonts-wine ships metric-compatible Tahoma and MS Sans Serif outside
// fontconfig's search path. Loading them keeps the designed captions inside their
// designed widths; without them fontconfig's nearest sans-serif stands in.
void loadDesignFonts() {
    static bool loaded = false;
    if (loaded || !QCoreApplication::instance())
        return;
    loaded = true;
    const QStringList families = QFontDatabase::families();
    const QDir dir(QStringLiteral("/usr/share/wine/fonts"));
    const struct {
        const char* family;
        const char* file;
    } fonts[] = {{"Tahoma", "tahoma.ttf"},
                 {"Tahoma", "tahomabd.ttf"},
                 {"MS Sans Serif", "ms_sans_serif.ttf"}};
    for (const auto& font : fonts)
        if (!families.contains(QLatin1String(font.family)) && dir.exists(QLatin1String(font.file)))
            QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(font.file)));
}

} // namespace

QFont toQFont(const FontDescription& description) {
    loadDesignFonts();
    QFont font(description.name);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(description.pointSize);
    font.setWeight(static_cast<QFont::Weight>(description.weight));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikethrough);
    return font;
}

Variant FontObject::invoke(DispId id, InvokeKind kind, std::span<const Variant> args) {
    const bool put = kind == InvokeKind::PropertyPut;
    if (kind == InvokeKind::Method)
        throwUnknownMember(QStringLiteral("Font"), id, kind);
    requireArgumentCount(QStringLiteral("Font"), args, put ? 1 : 0, put ? 1 : 0);
    switch (id) {
    case Name:
        if (put)
            description_.name = args[0].toText();
        return Variant::text(description_.name);
    case Size:
        if (put) {
            const double size = args[0].toDouble();
            if (!(size > 0 && size < 2048))
                throw RuntimeError(QStringLiteral("Font size %1 is out of range").arg(size));
            description_.pointSize = size;
        }
        return Variant::r8(description_.pointSize);
    case Bold:
        if (put)
            description_.weight = args[0].toBool() ? 700 : 400;
        return Variant::boolean(description_.weight >= 600);
    case Italic:
        if (put)
            description_.italic = args[0].toBool();
        return Variant::boolean(description_.italic);
    case Underline:
        if (put)
            description_.underline = args[0].toBool();
        return Variant::boolean(description_.underline);
    case Strikethrough:
        if (put)
            description_.strikethrough = args[0].toBool();
        return Variant::boolean(description_.strikethrough);
    case Weight:
        if (put)
            description_.weight = args[0].toInt16();
        return Variant::i2(static_cast<std::int16_t>(description_.weight));
    case Charset:
        if (put)
            description_.charset = args[0].toInt16();
        return Variant::i2(static_cast<std::int16_t>(description_.charset));
    default:
        throwUnknownMember(QStringLiteral("Font"), id, kind);
    }
}

} // namespace rt
