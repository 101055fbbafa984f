// The six-by-four 16:9 template, whose symbol and divider sizes come from the layout already, with the game's symbol art
// size and the reel texture where the layout's interface places it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 176;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 144;
    settings.reelTexture = PanelPoint{.x = scenes.GetSceneX("INTERFACE.REEL_TEXTURE", "X"),
                                      .y = scenes.GetSceneY("INTERFACE.REEL_TEXTURE", "Y"),
                                      .z = scenes.GetSceneInt("LAYERS", "ReelTexture")};
}

const Module module{"16X9_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
