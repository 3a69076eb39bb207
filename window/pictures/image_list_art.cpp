/*
 * Supplies the image list's pictures as constant character drawings, gathered in index order by
 * imageListArt. From there each is turned into a QImage by toImage and then into a stored record
 * by StoredImageEncoder, which rejects any size but 16 x 16. A '.' ends up as a set mask bit: row
 * 4 of the padlock, "....kgk..kgk....", gives the mask bytes 0xF1 and 0x8F, with the two bits in
 * the middle forming the gap inside the shackle.
 */
#include "window/pictures/image_list_art.h"

namespace pictures {

namespace {

// Ink letters: see vga_palette.cpp. '.' is transparent.

// clang-format off
constexpr const char* WindowOverGrid[] = {
    "kkkkkkkkkkkkkkkk",
    "kbbbbbbbbbbbbbbk",
    "kbwwwwwbbbbgkgbk",
    "kbbbbbbbbbbbbbbk",
    "kkkkkkkkkkkkkkkk",
    "kggggdggggdggggk",
    "kggggdggggdggggk",
    "kddddddddddddddk",
    "kwwwwdwwwwdwwwwk",
    "kwwwwdwwwwdwwwwk",
    "kwwwwdwwwwdwwwwk",
    "kddddddddddddddk",
    "kwwwwdwwwwdwwwwk",
    "kwwwwdwwwwdwwwwk",
    "kwwwwdwwwwdwwwwk",
    "kkkkkkkkkkkkkkkk",
};
// clang-format on

// clang-format off
constexpr const char* PageWithGlobe[] = {
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkgk...",
    "..kwwwwwwwkggk..",
    "..kwwwwwwwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwbbbbwwwk..",
    "..kwwbceebbwwk..",
    "..kwbceeebbbwk..",
    "..kwbceebbbbwk..",
    "..kwbbbeeebbwk..",
    "..kwbbbbeebbwk..",
    "..kwwbbbbebwwk..",
    "..kwwwbbbbwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
};
// clang-format on

// The two globes share their stand; only the sea and the land differ.
// clang-format off
constexpr const char* BlueGlobeOnStand[] = {
    ".......dddd.....",
    "......ncbb.d....",
    "....nccbbbbnd...",
    "....ncbbbccn.d..",
    "...nbbbbcccbn.d.",
    "...nbcbbbccbn.d.",
    "...nbccbbbbbn.d.",
    "...nbbcbbbbbn.d.",
    "....nbbbbbbn.d..",
    "....nnbbbbnnd...",
    "......nnnn.d....",
    ".......dddd.....",
    ".......dd.......",
    ".....gggggg.....",
    "....dddddddd....",
    "................",
};
// clang-format on

// clang-format off
constexpr const char* BlueGreenGlobeOnStand[] = {
    ".......dddd.....",
    "......ttee.d....",
    "....teetccctd...",
    "....teeccccc.d..",
    "...tcceccccct.d.",
    "...tccccceect.d.",
    "...tcccceeect.d.",
    "...tccccceect.d.",
    "....tceccect.d..",
    "....tteeccttd...",
    "......tttt.d....",
    ".......dddd.....",
    ".......dd.......",
    ".....gggggg.....",
    "....dddddddd....",
    "................",
};
// clang-format on

// clang-format off
constexpr const char* Padlock[] = {
    "................",
    ".....kkkkkk.....",
    "....kggggggk....",
    "....kgkkkkgk....",
    "....kgk..kgk....",
    "....kgk..kgk....",
    "....kgk..kgk....",
    "..kkkkkkkkkkkk..",
    "..kyyyyyyyyyok..",
    "..kyyykkkyyyok..",
    "..kyyykkkyyyok..",
    "..kyyyykyyyyok..",
    "..kyyyykyyyyok..",
    "..kyyyyyyyyyok..",
    "..kooooooooook..",
    "..kkkkkkkkkkkk..",
};
// clang-format on

// clang-format off
constexpr const char* GreyCard[] = {
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    "kwwwwwwwwwwwwwgk",
    "kwggggggggggggdk",
    "kwgddddddgggggdk",
    "kwggggggggggggdk",
    "kwgddddggggggddk",
    "kwggggggggggggdk",
    "kwggggggggggggdk",
    "kwgggggggggwwgdk",
    "kwgggggggggddgdk",
    "kgdddddddddddddk",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};
// clang-format on

} // namespace

// The order here, not that of the arrays above, decides each picture's index: the padlock is 3 and
// the blue-green globe 4, though they are drawn the other way round. The encoder keeps this order,
// so the padlock's record starts at byte 3 * 940 = 2820. CharacterArt has no default constructor,
// so leaving out an entry fails to compile instead of yielding an empty picture. A seventh picture
// needs the array size changed here and in the header, and the stored size in
// imageListStoredSettings raised by 940.
std::array<CharacterArt, 6> imageListArt() {
    return {CharacterArt(WindowOverGrid),        CharacterArt(PageWithGlobe),
            CharacterArt(BlueGlobeOnStand),      CharacterArt(Padlock),
            CharacterArt(BlueGreenGlobeOnStand), CharacterArt(GreyCard)};
}

} // namespace pictures
