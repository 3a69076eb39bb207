#pragma once

#include "hosting/component.h"
#include "hosting/font_object.h"
#include "hosting/hosting_export.h"

#include <QByteArray>
#include <QString>

namespace hosting {

// Reads a component's stored settings by the rules every component keeps: a key given
// twice is refused, since one of its values would win unseen; a key the component
// does not know is passed over, so that a set written by a later version still loads;
// a key it needs that is missing or of another type is refused. Every fault throws
// RuntimeError("<component>: stored setting \"<key>\" ...") naming the key.
class HOSTING_EXPORT StoredSettingsReader {
public:
    // Refuses a set that gives a key twice.
    StoredSettingsReader(QString component, const StoredSettings& settings);

    const Variant& value(const QString& key, VarType type) const;
    std::int32_t whole(const QString& key) const; // VT_I4
    bool boolean(const QString& key) const;       // VT_BOOL
    QByteArray bytes(const QString& key) const;   // VT_BSTR, a byte per character
    // An extent in hundredths of a millimetre, VT_I4 and not negative, in pixels.
    int extentInPixels(const QString& key) const;
    // A font object whose description the font object's own puts would take.
    FontDescription font(const QString& key) const;

    [[noreturn]] void fail(const QString& key, const QString& fault) const;

private:
    QString component_;
    const StoredSettings& settings_;
};

} // namespace hosting
