#pragma once

#include "common/Library/Reel.h"

// What the older reel library has beside the current one's members.
namespace rw {

// `reel.Ext<OlderReel>()`.
struct OlderReel : Extension<Reel> {
    // Where the older configuration lets the super-symbol support choose the standard drawer's getters: after the default
    // getters are set and before a game's own source sizes ("B1ImageHeight") replace them. The library's installs the
    // super-symbol getters where the layout gives the game super symbols.
    HOOK(ConfigureSuperSymbols, void());
    // The window of the independent cell that the independent-cell drawer drew last, which its window getter gives.
    YWindow cellWindow;
};

// The layout's spin speed, "SPINNER.SPEED", which the older reels start with and a slam restores: an error naming the key
// where it is missing or not above 0, as such reels would never move.
double LayoutSpeed(Game& game);

// The pan of a reel's stop sound among `reels`: from -1 on the first to 1 on the last where the layout's SOUND PAN_REEL_STOP is
// set, else 0, as on a single reel.
double OlderStopPan(Game& game, int reel, int reels);

}  // namespace rw
