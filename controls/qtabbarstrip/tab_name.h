#pragma once

#include "hosting/variant.h"

#include <QString>

#include <cstdint>

namespace qtabbarstrip {

// What an argument naming a tab says, before any tab is looked up: the end (-1, where
// the member allows it), a 1-based position, or a key.
struct TabName {
    enum class Kind { End, Position, Key };
    Kind kind = Kind::End;
    std::int64_t position = 0;
    QString key;

    // A number is a position (or -1 for the end); a text of decimal digits only is a
    // position too, so "2" names the second tab even where a key reads "2"; any other
    // text is a key, compared exactly. Throws rt::RuntimeError with a message that
    // says what was given, without the member's name.
    static TabName parse(const rt::Variant& name, bool endAllowed);
};

} // namespace qtabbarstrip
