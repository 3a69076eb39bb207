#include "hosting/font_object.h"

#include "hosting/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace hosting {

namespace {

// Debian's fonts-wine ships metric-compatible Tahoma and MS Sans Serif outside
// fontconfig's search path. Registering them keeps the designed captions inside their
// designed widths; without them fontconfig's nearest sans-serif stands in.
//
// The regular faces go in with the first font, before any is drawn: a face registered
// later throws away every font Qt has loaded. The bold face waits for a font heavier
// than normal: fontconfig reads the whole of a face, a noticeable part of start-up, and
// nothing at start-up draws bold.
void registerDesignFaces(const FontDescription& description) {
    if (!QCoreApplication::instance())
        return;
    const auto add = [](const char* family, const char* file) {
        // Families the system has already are left to it.
        static const QStringList systemFamilies = QFontDatabase::families();
        const QDir dir(QStringLiteral("/usr/share/wine/fonts"));
        if (!systemFamilies.contains(QLatin1String(family)) && dir.exists(QLatin1String(file)))
            QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(file)));
    };
    static bool regular = false;
    if (!regular) {
        regular = true;
        add("Tahoma", "tahoma.ttf");
        add("MS Sans Serif", "ms_sans_serif.ttf");
    }
    static bool bold = false;
    if (!bold && description.weight > QFont::Normal &&
        description.name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0) {
        bold = true;
        add("Tahoma", "tahomabd.ttf");
    }
}

// A face name fits the platform's 32-character field with its terminating NUL.
constexpr qsizetype MaxNameLength = 31;
constexpr double MaxPointSize = 2048;
constexpr int MinWeight = 1, MaxWeight = 1000;
constexpr int MinCharset = 0, MaxCharset = 255;

[[noreturn]] void fault(const QString& text) {
    throw RuntimeError(text);
}

void requireName(const QString& name) {
    if (name.size() > MaxNameLength)
        fault(QStringLiteral("Font name of %1 characters is too long: at most %2")
                  .arg(QString::number(name.size()), QString::number(MaxNameLength)));
    for (QChar c : name)
        if (c.unicode() < 0x20)
            fault(QStringLiteral("Font name holds the control character U+%1")
                      .arg(c.unicode(), 4, 16, QLatin1Char('0')));
}

void requireSize(double size) {
    // Written so that NaN fails too.
    if (!(size > 0 && size < MaxPointSize))
        fault(QStringLiteral("Font size %1 is out of range: more than 0 and less than %2")
                  .arg(QString::number(size), QString::number(MaxPointSize)));
}

void requireWeight(int weight) {
    if (weight < MinWeight || weight > MaxWeight)
        fault(QStringLiteral("Font weight %1 is out of range: %2 to %3")
                  .arg(QString::number(weight), QString::number(MinWeight),
                       QString::number(MaxWeight)));
}

void requireCharset(int charset) {
    if (charset < MinCharset || charset > MaxCharset)
        fault(QStringLiteral("Font charset %1 is out of range: %2 to %3")
                  .arg(QString::number(charset), QString::number(MinCharset),
                       QString::number(MaxCharset)));
}

} // namespace

void requireValidFont(const FontDescription& description) {
    requireName(description.name);
    requireSize(description.pointSize);
    requireWeight(description.weight);
    requireCharset(description.charset);
}

QFont toQFont(const FontDescription& description) {
    registerDesignFaces(description);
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
        if (put) {
            const QString name = args[0].toText();
            requireName(name);
            description_.name = name;
        }
        return Variant::text(description_.name);
    case Size:
        if (put) {
            const double size = args[0].toDouble();
            requireSize(size);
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
        if (put) {
            const int weight = args[0].toInt16();
            requireWeight(weight);
            description_.weight = weight;
        }
        return Variant::i2(static_cast<std::int16_t>(description_.weight));
    case Charset:
        if (put) {
            const int charset = args[0].toInt16();
            requireCharset(charset);
            description_.charset = charset;
        }
        return Variant::i2(static_cast<std::int16_t>(description_.charset));
    default:
        throwUnknownMember(QStringLiteral("Font"), id, kind);
    }
}

} // namespace hosting
