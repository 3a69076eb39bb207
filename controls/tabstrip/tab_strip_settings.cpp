#include "tabstrip/tab_strip_settings.h"

#include "hosting/runtime_error.h"

#include <cmath>

namespace controls {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double HundredthsOfMmPerInch = 2540;
constexpr double TwipsPerPixel = 15;

const rt::Variant& lookUp(const rt::StoredSettings& settings, const QString& key) {
    for (const rt::StoredSetting& setting : settings)
        if (setting.key == key)
            return setting.value;
    throw rt::RuntimeError(QStringLiteral("Tab strip setting \"%1\" is missing").arg(key));
}

const rt::Variant& typed(const rt::StoredSettings& settings, const QString& key, rt::VarType type) {
    const rt::Variant& value = lookUp(settings, key);
    if (value.type() != type)
        throw rt::RuntimeError(QStringLiteral("Tab strip setting \"%1\" must be %2, not %3")
                                   .arg(key, rt::varTypeName(type), value.typeName()));
    return value;
}

int extent(const rt::StoredSettings& settings, const QString& key) {
    const int value = typed(settings, key, rt::VarType::I4).toInt32();
    if (value < 0)
        throw rt::RuntimeError(QStringLiteral("Tab strip setting \"%1\" must not be negative: %2")
                                   .arg(key)
                                   .arg(value));
    return value;
}

int pixelsFromExtent(int hundredthsOfMm) {
    const double twips = hundredthsOfMm * TwipsPerInch / HundredthsOfMmPerInch;
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

} // namespace

TabStripSettings TabStripSettings::fromStored(const rt::StoredSettings& settings) {
    TabStripSettings result;
    result.extentX = extent(settings, QStringLiteral("_extentx"));
    result.extentY = extent(settings, QStringLiteral("_extenty"));
    const QString fontKey = QStringLiteral("font");
    const auto* font = dynamic_cast<const rt::FontObject*>(
        typed(settings, fontKey, rt::VarType::Object).toObject().get());
    if (!font)
        throw rt::RuntimeError(
            QStringLiteral("Tab strip setting \"%1\" must hold a font object").arg(fontKey));
    result.font = font->description();
    result.hotTrack = typed(settings, QStringLiteral("hottrack"), rt::VarType::Bool).toBool();
    return result;
}

QSize TabStripSettings::pixelSize() const {
    return QSize(pixelsFromExtent(extentX), pixelsFromExtent(extentY));
}

} // namespace controls
