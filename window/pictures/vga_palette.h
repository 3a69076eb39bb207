#pragma once

#include <QRgb>

#include <optional>
#include <span>

namespace pictures {

// The standard 16-colour palette, each colour named by one character so that pictures
// can be drawn as text. '.' is the transparent pixel.
class VgaPalette {
public:
    struct Ink {
        char symbol;
        QRgb colour;
    };
    static constexpr char Transparent = '.';

    static std::span<const Ink> inks();
    // Empty for the transparent symbol and for a character that is no ink.
    static std::optional<QRgb> colourOf(char symbol);
};

} // namespace pictures
