/*
 * Carries raw bytes through a text Variant, one character for each byte, and back. Latin-1 maps
 * 0x00 to 0xFF onto U+0000 to U+00FF, so the round trip loses nothing.
 */
#include "hosting/stored_bytes.h"

#include "hosting/runtime_error.h"

namespace hosting {

Variant bytesAsText(const QByteArray& bytes) {
    return Variant::text(QString::fromLatin1(bytes));
}

QByteArray bytesFromText(const Variant& value, const QString& key) {
    if (value.type() != VarType::Text)
        throw RuntimeError(QStringLiteral("Stored setting \"%1\" is %2, expected bytes as VT_BSTR")
                               .arg(key, value.typeName()));
    const QString text = value.value().toText();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // toLatin1() would quietly turn such a character into '?', a wrong byte.
        if (text.at(i).unicode() > 0xFF)
            throw RuntimeError(
                QStringLiteral("Stored setting \"%1\": character %2 at offset %3 is not a byte")
                    .arg(key,
                         QStringLiteral("U+%1").arg(text.at(i).unicode(), 4, 16, QLatin1Char('0')),
                         QString::number(i)));
    }
    // Each character is now known to fit a byte, so this conversion is exact; an empty text gives
    // an empty array.
    return text.toLatin1();
}

} // namespace hosting
