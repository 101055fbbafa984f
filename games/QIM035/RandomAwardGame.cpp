/*
 * Changes the settings definition in place, so it must already hold the values that are
 * overwritten or erased here. The scale and button changes apply to every caller, the rest only on
 * request.
 */
#include "games/QIM035/RandomAwardGame.h"

#include "common/Library/Settings.h"

namespace rw {

void LoadRandomAwardSettings(Game& game, bool ownBonusBezel) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // Symbol movies take the layout's scale, read as numbers.
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.Keys.Erase("WGBetButton");
    // With false, the bonus background entries, `bezel` and "retriggerScale" stay as they were.
    if (!ownBonusBezel) return;
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT"),
                                              1023, 768};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.bezel.reset();
    settings.Keys.Erase("retriggerScale");
}

}  // namespace rw
