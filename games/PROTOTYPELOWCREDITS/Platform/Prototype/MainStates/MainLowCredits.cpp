// A game whose development build shows the low-credit pop-up of its touch builds: the host's refusal of a bet is heard again,
// and the pop-up's buttons stand where the layout's BUY_BUTTON and PLAY_BUTTON place them, below the glass as the platform's
// other buttons do.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "host/Host.h"

namespace rw {
namespace {

Area Button(Game& game, std::string_view tag) {
    host::Scenes& scenes = LayoutScenes(game);
    return {.x = scenes.GetSceneX(tag, "X"),
            .y = scenes.GetSceneY(tag, "Y") + game.host.GlassOffset,
            .width = scenes.GetSceneWidth(tag, "WIDTH"),
            .height = scenes.GetSceneHeight(tag, "HEIGHT"),
            .id = std::string(tag)};
}

void Load(Game& game) {
    game.NotEnoughCash.Clear();
    PlatformSettings& settings = *game.Platform->Settings;
    settings.buyButton = Button(game, "BUY_BUTTON");
    settings.playButton = Button(game, "PLAY_BUTTON");
    if (!(settings.playButton.width > 0 && settings.playButton.height > 0))
        Fail("the low-credit pop-up's PLAY_BUTTON is {} by {}, so the pop-up could not be left", settings.playButton.width,
             settings.playButton.height);
}

const Module module{"Platform/Prototype/MainStates/MainLowCredits", Load};

}  // namespace
}  // namespace rw
