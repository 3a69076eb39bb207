/*
 * Builds the settings of a tab strip from its stored values, where a missing or unfit one throws
 * and leaves no partial result.
 */
#include "hosting/tab_strip_settings.h"

#include "hosting/stored_settings_reader.h"

namespace hosting {

TabStripSettings TabStripSettings::fromStored(const QString& component,
                                              const StoredSettings& settings) {
    const StoredSettingsReader stored(component, settings);
    TabStripSettings result;
    // Read in its own statement so that a fault in the width is always reported before one in the
    // height; argument order would not promise that.
    const int width = stored.extentInPixels(QStringLiteral("_extentx"));
    result.pixelSize = QSize(width, stored.extentInPixels(QStringLiteral("_extenty")));
    result.font = stored.font(QStringLiteral("font"));
    result.hotTrack = stored.boolean(QStringLiteral("hottrack"));
    return result;
}

} // namespace hosting
