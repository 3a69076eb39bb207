/*
 * Sorts an argument into the end, a 1-based position or a key, without knowing how many tabs there
 * are. The range is not checked here: 0, or -1 where the end is not allowed, comes back as a
 * position, so the caller has to compare it with its tab count.
 */
#include "tab_name.h"

#include "hosting/runtime_error.h"

#include <algorithm>
#include <limits>

namespace qtabbarstrip {

namespace {

// ASCII digits only. The empty check is needed because all_of is true of an empty range.
bool isDecimalDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

TabName TabName::parse(const rt::Variant& name, bool endAllowed) {
    const QString expected = endAllowed ? QStringLiteral("-1, a 1-based position or a key")
                                        : QStringLiteral("a 1-based position or a key");
    TabName result;
    switch (name.type()) {
    case rt::VarType::I2:
    case rt::VarType::I4:
    case rt::VarType::R4:
    case rt::VarType::R8: {
        std::int32_t number = 0;
        try {
            number = name.toInt32();
        } catch (const rt::RuntimeError& error) {
            // Thrown anew so that the message says what was expected and what arrived, with the
            // conversion's own reason in brackets.
            throw rt::RuntimeError(QStringLiteral("must be ") + expected +
                                   QStringLiteral(", not ") + name.debugText() +
                                   QStringLiteral(" (") + error.description() +
                                   QStringLiteral(")"));
        }
        // The result still has its default kind, End.
        if (number == -1 && endAllowed)
            return result;
        result.kind = Kind::Position;
        result.position = number;
        return result;
    }
    case rt::VarType::Text: {
        const QString text = name.toText();
        if (text.isEmpty())
            throw rt::RuntimeError(QStringLiteral("the empty text names no tab: give ") + expected);
        // A sign is no digit, so the text "-1" is a key and not the end, while "007" is position
        // 7.
        if (isDecimalDigits(text)) {
            bool fits = false;
            const qlonglong position = text.toLongLong(&fits);
            result.kind = Kind::Position;
            // Digits too many for any count of tabs still name a position, out of range.
            result.position = fits ? position : std::numeric_limits<std::int64_t>::max();
            return result;
        }
        result.kind = Kind::Key;
        result.key = text;
        return result;
    }
    default:
        throw rt::RuntimeError(QStringLiteral("must be ") + expected + QStringLiteral(", not ") +
                               name.typeName());
    }
}

} // namespace qtabbarstrip
