// The 3-4-4-4-3 template with the symbol size, the reel origin and the movie offset from the layout, movies at the layout's
// scale, one bezel for both stages with a background scale for each, the four choice areas and the credit-overlay meters.
#include "common/Game.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {
namespace {

constexpr int Choices = 4;

void Load(Game& game) {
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
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.Ext<ChoiceSettings>().PickActivator = PickChoiceAreas(scenes, Choices);
    settings.FeatureIndicators = -1;
    settings.CalculateSettings = Calculate34443PerStage;
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
