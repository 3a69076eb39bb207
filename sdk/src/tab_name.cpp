/*
 * Turns a caller's Variant into a tab name: the end, a position or a key. Numbers are rounded to a
 * whole position, and text is a position only if it consists of decimal digits. Whether such a tab
 * exists is not checked here, so 0 or -7 passes as a position.
 */
#include "hosting/tab_name.h"

#include "hosting/runtime_error.h"

#include <algorithm>
#include <limits>

namespace hosting {

namespace {

bool isDecimalDigits(const QString& text) {
    // all_of is true for an empty range, hence the separate test. Only ASCII digits count, so "-1"
    // and " 3" are keys.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

TabName TabName::parse(const Variant& name, bool endAllowed) {
    const QString expected = endAllowed ? QStringLiteral("-1, a 1-based position or a key")
                                        : QStringLiteral("a 1-based position or a key");
    TabName result;
    switch (name.type()) {
    case VarType::I2:
    case VarType::I4:
    case VarType::R4:
    case VarType::R8: {
        std::int32_t number = 0;
        try {
            number = name.toInt32();
        } catch (const RuntimeError& error) {
            throw RuntimeError(QStringLiteral("must be ") + expected + QStringLiteral(", not ") +
                               name.debugText() + QStringLiteral(" (") + error.description() +
                               QStringLiteral(")"));
        }
        // The untouched default result stands for the end. Rounding comes first, so -0.6 counts as
        // -1 too.
        if (number == -1 && endAllowed)
            return result;
        result.kind = Kind::Position;
        result.position = number;
        return result;
    }
    case VarType::Text: {
        const QString text = name.toText();
        if (text.isEmpty())
            throw RuntimeError(QStringLiteral("the empty text names no tab: give ") + expected);
        // Digits win over keys: "3" and "03" both mean position 3.
        if (const std::optional<std::int64_t> position = positionInText(text)) {
            result.kind = Kind::Position;
            result.position = *position;
            return result;
        }
        result.kind = Kind::Key;
        result.key = text;
        return result;
    }
    default:
        throw RuntimeError(QStringLiteral("must be ") + expected + QStringLiteral(", not ") +
                           name.typeName());
    }
}

std::optional<std::int64_t> TabName::positionInText(const QString& text) {
    if (!isDecimalDigits(text))
        return std::nullopt;
    bool fits = false;
    const qlonglong position = text.toLongLong(&fits);
    // Too many digits for 64 bits still mean a position, the largest one, and do not turn into a
    // key.
    return fits ? position : std::numeric_limits<std::int64_t>::max();
}

} // namespace hosting
