// A game whose development build shows the low-credit pop-up of its touch builds: the host's refusal of a bet is heard again,
// and the pop-up's buttons stand where the layout's BUY_BUTTON and PLAY_BUTTON place them, below the glass as the platform's
// other buttons do.
#include "common/Game.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.NotEnoughCash.Clear();
    PlatformSettings& settings = *game.Platform->Settings;
    settings.buyButton = PrototypeTouchArea(game, "BUY_BUTTON");
    settings.playButton = PrototypeTouchArea(game, "PLAY_BUTTON");
    if (!(settings.playButton.width > 0 && settings.playButton.height > 0))
        Fail("the low-credit pop-up's PLAY_BUTTON is {} by {}, so the pop-up could not be left", settings.playButton.width,
             settings.playButton.height);
}

const Module module{"Platform/Prototype/MainStates/MainLowCredits", Load};

}  // namespace
}  // namespace rw
