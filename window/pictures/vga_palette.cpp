/*
 * Maps drawing characters to colours through one constant table, which inks exposes whole and
 * colourOf searches.
 */
#include "window/pictures/vga_palette.h"

#include <algorithm>
#include <array>

namespace pictures {

namespace {

// Keep every alpha at 0xff: CharacterArt::toImage copies these values unconverted into a
// premultiplied image, which is right only for opaque colours.
constexpr std::array<VgaPalette::Ink, 16> Inks{{
    {'k', 0xff000000}, // black
    {'m', 0xff800000}, // maroon
    {'e', 0xff008000}, // green
    {'o', 0xff808000}, // olive
    {'n', 0xff000080}, // navy
    {'p', 0xff800080}, // purple
    {'t', 0xff008080}, // teal
    {'g', 0xffc0c0c0}, // silver
    {'d', 0xff808080}, // grey
    {'r', 0xffff0000}, // red
    {'l', 0xff00ff00}, // lime
    {'y', 0xffffff00}, // yellow
    {'b', 0xff0000ff}, // blue
    {'f', 0xffff00ff}, // fuchsia
    {'c', 0xff00ffff}, // aqua
    {'w', 0xffffffff}, // white
}};

} // namespace

std::span<const VgaPalette::Ink> VgaPalette::inks() {
    return Inks;
}

std::optional<QRgb> VgaPalette::colourOf(char symbol) {
    // The first match wins, so a symbol must not be used twice.
    const auto ink = std::find_if(Inks.begin(), Inks.end(),
                                  [symbol](const Ink& i) { return i.symbol == symbol; });
    if (ink == Inks.end())
        return std::nullopt;
    return ink->colour;
}

} // namespace pictures
