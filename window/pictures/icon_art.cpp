/*
 * Holds the application icon as two constant character drawings and hands each out wrapped in a
 * CharacterArt. The wrapper only views the rows, which works because the arrays have static
 * storage and outlive every copy. White along the top and left edges and dark grey along the
 * bottom and right give the raised look, so an edit should keep both sides consistent.
 */
#include "window/pictures/icon_art.h"

namespace pictures {

namespace {

// Ink letters: see vga_palette.cpp. '.' is transparent. The tab has no edge towards its
// page, as a selected tab looks.

// clang-format off
constexpr const char* SmallIcon[] = {
    "................",
    "..kkkkk.........",
    ".kwwwwwk........",
    ".kwgggdk........",
    ".kwggggkkkkkkkk.",
    ".kwggggwwwwwwdk.",
    ".kwggggggggggdk.",
    ".kwggggggggggdk.",
    ".kwggggggggggdk.",
    ".kwggggggggggdk.",
    ".kwggggggggggdk.",
    ".kwggggggggggdk.",
    ".kwggggggggggdk.",
    ".kddddddddddddk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};
// clang-format on

// clang-format off
constexpr const char* LargeIcon[] = {
    "................................",
    "................................",
    "...kkkkkkkkkkk..................",
    "..kwwwwwwwwwwwk.................",
    "..kwgggggggggdk.................",
    "..kwgggggggggdk.................",
    "..kwgkkkkkkggdk.................",
    "..kwgggggggggdk.................",
    "..kwggggggggggkkkkkkkkkkkkkkkk..",
    "..kwggggggggggwwwwwwwwwwwwwwdk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..",
    "..kwdddddddddddddddddddddddddk..",
    "..kddddddddddddddddddddddddddk..",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    "................................",
    "................................",
};
// clang-format on

} // namespace

// The array's length gives the height and its first row the width, so all 16 rows must stay 16
// characters long or toImage throws.
CharacterArt smallIconArt() {
    return CharacterArt(SmallIcon);
}

// Drawn separately, not scaled from the small icon: columns 5 to 10 of row 6 carry a black line
// the small one lacks. A change to one drawing does not reach the other.
CharacterArt largeIconArt() {
    return CharacterArt(LargeIcon);
}

} // namespace pictures
