// The bonus stage's settings: the main stage's rules, placed by the bonus stage's own layout tags, with the multiplier's
// text and fly-up from the layout.
#include "families/QIM050/QIM050.h"

namespace rw {

void ApplyBonusSettings(Game& game, Settings& settings) {
    ApplyStageSettings(game, settings, "_BONUS");
    host::Scenes& scenes = LayoutScenes(game);
    const Point mult = ScenePoint(scenes, "MULTIPLIER_TEXT");
    settings.Keys.Set("mult.x", mult.x);
    settings.Keys.Set("mult.y", mult.y);
    settings.Keys.Set("mult.scale", scenes.GetSceneFloat("MULTIPLIER_TEXT", "SCALE"));
    const Point fly = ScenePoint(scenes, "MULTIPLIER_FLY_TO_POS");
    settings.Keys.Set("multFlyPos.x", fly.x);
    settings.Keys.Set("multFlyPos.y", fly.y);
}

namespace {

void Load(Game& game) {
    ApplyBonusSettings(game, *game.Settings_Definition);
    ShareGameBezel(game, *game.Settings_Definition);
}

const Module module{"16X9_4X5B_SETTINGS", Load};

}  // namespace
}  // namespace rw
