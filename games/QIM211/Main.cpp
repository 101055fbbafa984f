// The win cycle shows the award's paylines with the reel texture behind the winning cells, after every layout load too.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void ShowPaylinesOverReelTexture(Previous<&Game::overrideMobileOpTags> previous, Game& game) {
    if (previous) previous(game);
    game.LYT.Set("WINCYCLE.SHOW_PAYLINES", true);
    for (const char* const name : {"winCycle", "returnFromBonusWinCycle"})
        game.MainStates.Slot<WinCycle>(name)->BackgroundOverlayAsset = "ReelTexture";
}

void Load(Game& game) {
    game.overrideMobileOpTags.Wrap(ShowPaylinesOverReelTexture);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
