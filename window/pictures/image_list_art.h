#pragma once

#include "window/pictures/character_art.h"

#include <array>

namespace pictures {

inline constexpr int ImageListSide = 16;

// The image list's six pictures, by index: a window with a blue title bar over a grid,
// a page with a globe on it, a blue globe on a stand, a padlock, a blue-green globe on a
// stand, and a grey card.
std::array<CharacterArt, 6> imageListArt();

} // namespace pictures
