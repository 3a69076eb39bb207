/*
 * Turns a stored list of keys and values into checked strip settings, or throws a RuntimeError
 * that names the offending key. Repeated keys are refused first, after which each setting is
 * looked up by name and type. The extents stay in their stored unit until pixelSize() converts
 * them.
 */
#include "strip_settings.h"

#include "hosting/runtime_error.h"

#include <cmath>

namespace qtabbarstrip {

namespace {

// Returns a reference into the given settings, so it is good only as long as they are. The type
// must match exactly, as no conversion is tried; taking the first match is enough because
// fromStored() has already refused repeated keys.
const rt::Variant& setting(const rt::StoredSettings& settings, const char* key, rt::VarType type) {
    const QString name = QString::fromLatin1(key);
    for (const rt::StoredSetting& entry : settings) {
        if (entry.key != name)
            continue;
        if (entry.value.type() != type)
            throw rt::RuntimeError(QStringLiteral("QtTabBarStrip: the stored setting \"") + name +
                                   QStringLiteral("\" must be ") + rt::varTypeName(type) +
                                   QStringLiteral(", not ") + entry.value.typeName());
        return entry.value;
    }
    throw rt::RuntimeError(QStringLiteral("QtTabBarStrip: the stored setting \"") + name +
                           QStringLiteral("\" is missing"));
}

int storedExtent(const rt::StoredSettings& settings, const char* key) {
    const std::int32_t value = setting(settings, key, rt::VarType::I4).toInt32();
    if (value < 0)
        throw rt::RuntimeError(
            QStringLiteral("QtTabBarStrip: the stored setting \"") + QString::fromLatin1(key) +
            QStringLiteral("\" must not be negative, not ") + QString::number(value));
    return value;
}

// An extent of 2540 gives 1440 twips and so 96 pixels; 1000 gives about 37.8, which rounds to 38.
int pixels(int hundredthsOfMillimetre) {
    // 2540 hundredths of a millimetre make an inch of 1440 twips, 15 twips a pixel.
    return int(std::lround(hundredthsOfMillimetre * 1440.0 / 2540.0 / 15.0));
}

} // namespace

StripSettings StripSettings::fromStored(const rt::StoredSettings& settings) {
    if (const std::optional<QString> repeated = rt::repeatedStoredKey(settings))
        throw rt::RuntimeError(QStringLiteral("QtTabBarStrip: the stored setting \"") + *repeated +
                               QStringLiteral("\" is given twice"));
    StripSettings result;
    result.extent = QSize(storedExtent(settings, "_extentx"), storedExtent(settings, "_extenty"));
    // The cast gives null for an object of another class, which is refused just below.
    const auto font = std::dynamic_pointer_cast<rt::FontObject>(
        setting(settings, "font", rt::VarType::Object).toObject());
    if (!font)
        throw rt::RuntimeError(
            QStringLiteral("QtTabBarStrip: the stored setting \"font\" must hold a font object"));
    try {
        rt::requireValidFont(font->description());
    } catch (const rt::RuntimeError& error) {
        // Thrown anew so that the message names the key as well as what is wrong with the font.
        throw rt::RuntimeError(QStringLiteral("QtTabBarStrip: the stored setting \"font\" holds "
                                              "a font that cannot be used: ") +
                               error.description());
    }
    result.font = font->description();
    result.hotTrack = setting(settings, "hottrack", rt::VarType::Bool).toBool();
    return result;
}

QSize StripSettings::pixelSize() const {
    return QSize(pixels(extent.width()), pixels(extent.height()));
}

} // namespace qtabbarstrip
