// The panel, movie placement and scatter-value places of the bet-level scatter family's five-by-four record, with the
// background placed by the layout's "GAME_BG" tag in both stages.
#include "families/QIM031/QIM031.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    ApplyQIM031Settings(game, settings);
    host::Scenes& scenes = LayoutScenes(game);
    for (const std::string_view stage : {"Main", "Bonus"}) {
        BackgroundSize& background = settings.backgroundDimensions[std::string(stage)];
        background.Width = scenes.GetSceneWidth("GAME_BG", "WIDTH");
        background.Height = scenes.GetSceneHeight("GAME_BG", "HEIGHT");
        (*settings.backgroundOffsets)[std::string(stage)] = {scenes.GetSceneX("GAME_BG", "X"), scenes.GetSceneY("GAME_BG", "Y")};
    }
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
