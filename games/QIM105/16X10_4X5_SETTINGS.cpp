// The five-by-four template with every point, size and layer read from the layout's INTERFACE tags, looping win movies,
// the bonus bezel's offset, the animation scales as the layout gives them, and where the cropped super stacks stand.
#include "common/Game.h"
#include "games/QIM105/QIM105.h"

namespace rw::QIM105 {
namespace {

// The layout's animation scales stand: they are not computed from the symbol and movie sizes.
void CalculateKeepingAnimationScales(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, {.animationScales = false});
}

void Load(Game& game) {
    Settings& settings = MakeSceneSettings(game, {.prefix = "INTERFACE."});
    host::Scenes& scenes = LayoutScenes(game);
    // Both stages take the game bezel's size; the bonus stage its own bezel's place.
    const BackgroundSize bezel{scenes.GetSceneWidth("GAME_BEZEL", "WIDTH"), scenes.GetSceneHeight("GAME_BEZEL", "HEIGHT")};
    settings.backgroundDimensions = {{"Main", bezel}, {"Bonus", bezel}};
    settings.backgroundOffsets = {{{"Main", ScenePoint(scenes, "GAME_BEZEL")}, {"Bonus", ScenePoint(scenes, "BONUS_BEZEL")}}};
    settings.animationsLoop = true;
    settings.postRollup = scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP");
    settings.horizontalAnimationScale = scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "X");
    settings.verticalAnimationScale = scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "Y");
    settings.totalWin.reset();
    // The template's one entry stands: the layout's sprite and movie size tables give no symbol offsets here.
    settings.symbolOffsets = {{"B1", {Point{}, Point{}}}};
    settings.Ext<StackSettings>().SuperStackAttributes = ReadSuperStackPlacement(scenes);
    settings.CalculateSettings = CalculateKeepingAnimationScales;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM105
