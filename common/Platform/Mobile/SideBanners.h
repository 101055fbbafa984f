#pragma once

namespace rw {

class Game;

// The tablet's side art beside the reels, "WaysLeft" and "WaysRight" at the origin on the layer SideBanner: the families
// that have it call this from their background drawer. Never on the phone, whose screen has no room beside the reels.
void DrawTabletSideBanners(Game& game);

}  // namespace rw
