#pragma once

#include "hosting/hosting_export.h"
#include "hosting/variant.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace hosting {

// What an argument naming a tab says, before any tab is looked up: the end (-1, where
// the member allows it), a 1-based position, or a key.
struct HOSTING_EXPORT TabName {
    enum class Kind { End, Position, Key };
    Kind kind = Kind::End;
    std::int64_t position = 0;
    QString key;

    // A number is a position (or -1 for the end); a text of decimal digits only is a
    // position too, so "2" names the second tab even where a key reads "2"; any other
    // text is a key, compared exactly. Throws hosting::RuntimeError with a message that
    // says what was given, without the member's name.
    static TabName parse(const Variant& name, bool endAllowed);

    // The position a text of decimal digits only names, none for any other text. Digits
    // too many for any count of tabs give the largest position, out of range.
    static std::optional<std::int64_t> positionInText(const QString& text);
};

} // namespace hosting
