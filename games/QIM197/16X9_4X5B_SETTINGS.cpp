// The bonus stage's reels, from the layout tags ending in "_BONUS", over the game's one background at its image's own size.
#include "families/QIM050/QIM050.h"
#include "games/QIM197/QIM197.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    ApplyBonusSettings(game, settings);
    ApplyQIM197Settings(game, settings,
                        {.SrcImageWidth = static_cast<double>(scenes.GetSceneInt("GAME_BG", "IMGWIDTH")),
                         .SrcImageHeight = static_cast<double>(scenes.GetSceneInt("GAME_BG", "IMGHEIGHT"))});
}

const Module module{"16X9_4X5B_SETTINGS", Load};

}  // namespace
}  // namespace rw
