/*
 * Looks up stored settings by key and returns them as checked C++ values. The typed readers go
 * through one lookup that demands the exact stored type, and then add their own range or content
 * checks. Faults are thrown as RuntimeErrors that name the component and the key.
 */
#include "hosting/stored_settings_reader.h"

#include "hosting/runtime_error.h"
#include "hosting/stored_bytes.h"
#include "hosting/twips.h"

#include <cmath>

namespace hosting {

int pixelsFromExtent(int hundredthsOfMm) {
    // The conversion to double comes first, so a large extent cannot overflow int in the
    // multiplication.
    const double twips = double(hundredthsOfMm) * TwipsPerInch / HundredthsOfMmPerInch;
    // lround takes halves away from zero, whatever the current rounding mode is.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

StoredSettingsReader::StoredSettingsReader(QString component, const StoredSettings& settings)
    : component_(std::move(component)), settings_(settings) {
    // Refusing repeated keys here lets value() stop at its first match.
    if (const std::optional<QString> repeated = repeatedStoredKey(settings))
        fail(*repeated, QStringLiteral("is given twice"));
}

void StoredSettingsReader::fail(const QString& key, const QString& fault) const {
    // Built by concatenation: a key such as "%1" must not be read as a place marker.
    throw RuntimeError(component_ + QStringLiteral(": stored setting \"") + key +
                       QStringLiteral("\" ") + fault);
}

const Variant& StoredSettingsReader::value(const QString& key, VarType type) const {
    for (const StoredSetting& setting : settings_) {
        if (setting.key != key)
            continue;
        // No conversion is tried: a VT_I2 where VT_I4 is wanted is a fault, even if the number
        // would fit.
        if (setting.value.type() != type)
            fail(key, QStringLiteral("must be ") + varTypeName(type) + QStringLiteral(", not ") +
                          setting.value.typeName());
        return setting.value;
    }
    fail(key, QStringLiteral("is missing"));
}

std::int32_t StoredSettingsReader::whole(const QString& key) const {
    return value(key, VarType::I4).toInt32();
}

bool StoredSettingsReader::boolean(const QString& key) const {
    return value(key, VarType::Bool).toBool();
}

QByteArray StoredSettingsReader::bytes(const QString& key) const {
    const Variant& text = value(key, VarType::Text);
    // value() stays outside the try because its faults already name the component; those of
    // bytesFromText() do not, so the name is added below.
    try {
        return bytesFromText(text, key);
    } catch (const RuntimeError& error) {
        throw RuntimeError(component_ + QStringLiteral(": ") + error.description());
    }
}

int StoredSettingsReader::extentInPixels(const QString& key) const {
    const std::int32_t extent = whole(key);
    if (extent < 0)
        fail(key, QStringLiteral("must not be negative, not ") + QString::number(extent));
    return pixelsFromExtent(extent);
}

FontDescription StoredSettingsReader::font(const QString& key) const {
    // toObject() returns a temporary share, but the stored Variant keeps its own, so the raw
    // pointer stays valid. The cast gives null for an object of another class.
    const auto* object =
        dynamic_cast<const FontObject*>(value(key, VarType::Object).toObject().get());
    if (!object)
        fail(key, QStringLiteral("must hold a font object"));
    // A damaged font would otherwise be taken as it is: a size of thousands of points
    // left a strip no client area at all.
    try {
        requireValidFont(object->description());
    } catch (const RuntimeError& error) {
        fail(key, QStringLiteral("holds a font that cannot be used: ") + error.description());
    }
    return object->description();
}

} // namespace hosting
