#include "window/pictures/icon_art.h"

namespace pictures {

namespace {

// Ink letters: see vga_palette.cpp. '.' is transparent. The tab has no edge towards its
// page, as a selected tab looks.

constexpr const char* SmallIcon[] = {
    "................", "..kkkkk.........", ".kwwwwwk........", ".kwgggdk........",
    ".kwgggdkkkkkkkk.", ".kwggggwwwwwwdk.", ".kwggggggggggdk.", ".kwggggggggggdk.",
    ".kwggggggggggdk.", ".kwggggggggggdk.", ".kwggggggggggdk.", ".kwggggggggggdk.",
    ".kwggggggggggdk.", ".kddddddddddddk.", ".kkkkkkkkkkkkkk.", "................",
};

constexpr const char* LargeIcon[] = {
    "................................", "................................",
    "...kkkkkkkkkkk..................", "..kwwwwwwwwwwwk.................",
    "..kwgggggggggdk.................", "..kwggggggggddk.................",
    "..kwggggggggddk.................", "..kwggggggggddk.................",
    "..kwggggggggddkkkkkkkkkkkkkkkk..", "..kwggggggggggwwwwwwwwwwwwwwdk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwgggggggggggggggggggggggddk..",
    "..kwgggggggggggggggggggggggddk..", "..kwdddddddddddddddddddddddddk..",
    "..kddddddddddddddddddddddddddk..", "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    "................................", "................................",
};

} // namespace

CharacterArt smallIconArt() {
    return CharacterArt(SmallIcon);
}

CharacterArt largeIconArt() {
    return CharacterArt(LargeIcon);
}

} // namespace pictures
