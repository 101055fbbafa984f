#pragma once

#include <string_view>

#include "common/Library/Reel.h"

namespace rw {

// The older drawer's placement of a sprite for art that the layout may size: its settings offset when it has an entry there
// (an entry without one gives none); else its sprite properties for the stage, which also make it an oversized cut; else
// none. At the plain symbol scales.
OldSymbolPlacement OffsetOrSpritePlacement(Game& game, std::string_view sprite);
// The same, as a reel's GetOldSymbolPlacement.
OldSymbolPlacement PlaceByOffsetOrSpriteProperties(Reel& reel, std::string_view sprite);

}  // namespace rw
