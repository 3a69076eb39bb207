/*
 * Turns a list of stored keys and values into checked strip settings, and their extents into
 * pixels. Duplicate keys are refused first; each value then passes through a lookup by key and a
 * type check before its own range or font check. A fault at any stage throws an error that names
 * the key.
 */
#include "tabstrip/tab_strip_settings.h"

#include "hosting/runtime_error.h"

#include <cmath>

namespace controls {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double HundredthsOfMmPerInch = 2540;
// Fixes the scale at 1440 / 15 = 96 pixels to the inch, whatever the screen.
constexpr double TwipsPerPixel = 15;

[[noreturn]] void fail(const QString& key, const QString& fault) {
    throw rt::RuntimeError(QStringLiteral("Tab strip setting \"") + key + QStringLiteral("\" ") +
                           fault);
}

// Returns a reference into the settings, so they must outlive its use. The first match wins, which
// is sound only because fromStored has already refused repeated keys.
const rt::Variant& lookUp(const rt::StoredSettings& settings, const QString& key) {
    for (const rt::StoredSetting& setting : settings)
        if (setting.key == key)
            return setting.value;
    fail(key, QStringLiteral("is missing"));
}

const rt::Variant& typed(const rt::StoredSettings& settings, const QString& key, rt::VarType type) {
    const rt::Variant& value = lookUp(settings, key);
    // The type must match exactly; nothing is converted.
    if (value.type() != type)
        fail(key,
             QStringLiteral("must be %1, not %2").arg(rt::varTypeName(type), value.typeName()));
    return value;
}

int extent(const rt::StoredSettings& settings, const QString& key) {
    const int value = typed(settings, key, rt::VarType::I4).toInt32();
    if (value < 0)
        fail(key, QStringLiteral("must not be negative: %1").arg(value));
    return value;
}

rt::FontDescription storedFont(const rt::StoredSettings& settings, const QString& key) {
    const auto* object = dynamic_cast<const rt::FontObject*>(
        typed(settings, key, rt::VarType::Object).toObject().get());
    // The cast also gives null for an empty object reference, so that is refused here too.
    if (!object)
        fail(key, QStringLiteral("must hold a font object"));
    // A damaged font would otherwise be taken as it is: a size of thousands of points
    // left the strip no client area at all.
    try {
        rt::requireValidFont(object->description());
    } catch (const rt::RuntimeError& error) {
        fail(key, QStringLiteral("holds a font that cannot be used: ") + error.description());
    }
    return object->description();
}

int pixelsFromExtent(int hundredthsOfMm) {
    // The double factor keeps a large extent from overflowing int. An extent of 1000 gives about
    // 566.9 twips, then 37.8 pixels, rounded to 38.
    const double twips = hundredthsOfMm * TwipsPerInch / HundredthsOfMmPerInch;
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

} // namespace

TabStripSettings TabStripSettings::fromStored(const rt::StoredSettings& settings) {
    // With a key given twice, the last value used to win unseen.
    if (const std::optional<QString> repeated = rt::repeatedStoredKey(settings))
        fail(*repeated, QStringLiteral("appears twice"));
    TabStripSettings result;
    // The first faulty key throws, so a caller never receives a half-filled result.
    result.extentX = extent(settings, QStringLiteral("_extentx"));
    result.extentY = extent(settings, QStringLiteral("_extenty"));
    result.font = storedFont(settings, QStringLiteral("font"));
    result.hotTrack = typed(settings, QStringLiteral("hottrack"), rt::VarType::Bool).toBool();
    return result;
}

QSize TabStripSettings::pixelSize() const {
    return QSize(pixelsFromExtent(extentX), pixelsFromExtent(extentY));
}

} // namespace controls
