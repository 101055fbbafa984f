/*
 * Adjusts the game's one Settings object in place, taking sizes, origins and offsets from the
 * layout's scenes at the moment of the call. The movie variants build on the bezel variant: its
 * values go in first, and the animation scale and choice areas are then laid over them.
 */
#include "families/QIM098/Settings34443.h"

#include "common/Library/Settings.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {

Settings& Settings34443OnGameBezel(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneWidth("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = 224;
    settings.symbolImageHeight = 168;
    settings.backgroundDimensions["Bonus"] = settings.backgroundDimensions["Main"] = {scenes.GetSceneWidth("GAME_BEZEL", "WIDTH"),
                                                                                      scenes.GetSceneHeight("GAME_BEZEL", "HEIGHT")};
    settings.backgroundOffsets = {{{"Main", ScenePoint(scenes, "GAME_BEZEL")}, {"Bonus", ScenePoint(scenes, "GAME_BEZEL")}}};
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.symbolAnimationOffset = ScenePoint(scenes, "ANIMATION_OFFSET");
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.FeatureIndicators = -1;
    // Assigned rather than wrapped, so a calculation that a game wants to put around this one has
    // to be added after this call.
    settings.CalculateSettings = Calculate34443PerStage;
    return settings;
}

void Settings34443WithLayoutMovies(Game& game, int choices) {
    // The areas are picked before any setting changes; the other overload does the rest.
    Settings34443WithLayoutMovies(game, PickChoiceAreas(LayoutScenes(game), choices));
}

void Settings34443WithLayoutMovies(Game& game, List<ChoiceArea> areas) {
    Settings& settings = Settings34443OnGameBezel(game);
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
    settings.Ext<ChoiceSettings>().PickActivator = std::move(areas);
}

}  // namespace rw
