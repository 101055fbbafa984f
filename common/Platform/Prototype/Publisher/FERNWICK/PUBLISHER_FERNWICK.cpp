// The FERNWICK cabinet: its own changes load with each stage, after the prototype's, from the lists of the platform.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

// Registers the cabinet's module paths with the platform, in one list for the main stage and one
// for the bonus stage. The calls here add names to those lists and run nothing that the names
// stand for. Each path goes to the end of its stage's list, so whatever was registered earlier
// stays ahead of it, and the paths keep the order in which they are written.
void Load(Game& game) {
    Platform& platform = *game.Platform;
    // The table holds views of string literals and is fixed at compile time. A path's place here
    // is its place among the cabinet's paths in the list.
    static constexpr std::string_view main[] = {"PUBLISHER/FERNWICK/LIBRARY/BANNERS",
                                                "PUBLISHER/FERNWICK/LIBRARY/BET",
                                                "PUBLISHER/FERNWICK/LIBRARY/LAYOUT",
                                                "PUBLISHER/FERNWICK/LIBRARY/REEL",
                                                "PUBLISHER/FERNWICK/LIBRARY/UIDRAGGABLE",
                                                "PUBLISHER/FERNWICK/SETTINGS",
                                                "PUBLISHER/FERNWICK/UIUPDATE",
                                                "PUBLISHER/FERNWICK/INPUTUPDATE",
                                                "PUBLISHER/FERNWICK/UIRENDER",
                                                "PUBLISHER/FERNWICK/SHADOWSTATE",
                                                "PUBLISHER/FERNWICK/TRANSITIONS",
                                                "PUBLISHER/FERNWICK/FORTUNESPIN",
                                                "PUBLISHER/FERNWICK/REELSPINNER",
                                                "PUBLISHER/FERNWICK/FORTUNEREELSPINNER",
                                                "PUBLISHER/FERNWICK/UNDERSCOREMUSIC",
                                                "PUBLISHER/FERNWICK/ROLLUPPLAYER",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINIDLE",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINWINCYCLE",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINRETURNFROMBONUSWINCYCLE",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINSPIN",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINFORTUNESPININTRO",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINFORTUNESPINOUTRO",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINFORTUNESPINPICKSTAKE",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINFORTUNESPIN",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINFORTUNESPINANIMATE",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINFORTUNESPINIDLE",
                                                "PUBLISHER/FERNWICK/MAINSTATES/MAINFORTUNEPICK",
                                                "PUBLISHER/FERNWICK/MAINUTILITY/MAINDRAWFORTUNESPINSYMBOLS",
                                                "PUBLISHER/FERNWICK/MAINUTILITY/MAINDESCRIBEAWARD"};
    // A view does not turn into a string by itself, hence the explicit copy. Nothing looks for a
    // path that is already there, so a second Load on the same platform would list each path
    // twice.
    for (const std::string_view path : main) platform.Overloads["Main"].push_back(std::string(path));
    // The bonus stage takes two paths from the cabinet, the roll-up before the idle state. The
    // main stage's paths, its settings and layout among them, are not repeated for it.
    platform.Overloads["Bonus"].push_back("PUBLISHER/FERNWICK/BONUSSTATES/BONUSFREESPINMETERROLLUP");
    platform.Overloads["Bonus"].push_back("PUBLISHER/FERNWICK/BONUSSTATES/BONUSIDLE");
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/PUBLISHER_FERNWICK", Load};

}  // namespace
}  // namespace rw
