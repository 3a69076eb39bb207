#pragma once

#include "window/pictures/character_art.h"

namespace pictures {

// The tester's icon, a grey tab page with its tab at the top left, in its two sizes.
CharacterArt smallIconArt(); // 16 x 16
CharacterArt largeIconArt(); // 32 x 32

} // namespace pictures
