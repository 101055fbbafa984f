// The common five-by-three template, with the points that the pick and the jackpot read from the game's settings: the
// fly-up goals and time, the lives row and its tier-1 shift, and the jackpot movie's place. Each is read from its layout
// tag; a game's own settings module may place them otherwise.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void ScenePointKey(Settings& settings, host::Scenes& scenes, std::string_view key, std::string_view tag) {
    SetPointKey(settings, key, {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    ScenePointKey(settings, scenes, "lifeFlyupPosition", "FLYUP_GOAL.Life");
    ScenePointKey(settings, scenes, "creditsFlyupPosition", "FLYUP_GOAL.Credits");
    ScenePointKey(settings, scenes, "grobbleFlyupPosition", "FLYUP_GOAL.Grobble");
    settings.Keys.Set("flyupTime", scenes.GetSceneFloat("FLYUP_GOAL", "TIME"));
    ScenePointKey(settings, scenes, "pickLivesDisplay", "PickRemaining");
    settings.Keys.Set("pickLivesDisplay.offset_x", scenes.GetSceneX("PickRemaining.OFFSET", "X"));
    settings.Keys.Set("pickLivesDisplay.offset_y", scenes.GetSceneY("PickRemaining.OFFSET", "Y"));
    ScenePointKey(settings, scenes, "tier1Offset", "PickRemaining.TIER1OFFSET");
    ScenePointKey(settings, scenes, "background", "INTERFACE.BACKGROUND");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
