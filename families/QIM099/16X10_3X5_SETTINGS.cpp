// The common five-by-three template with movies of 768 pixels that keep their layout scale, their own offset, and a reel area
// placed separately for the free games when the settings are worked out for them.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/StageReelStrip.h"
#include "families/QIM099/QIM099.h"

namespace rw {
namespace {

constexpr double MovieSize = 768;

void PlaceReelsForStage(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                        std::optional<std::string_view> stageName) {
    Game& game = self.game;
    PlaceReelStripForStage(self, (game.Stage && game.Stage->GetName() == "Bonus") || stageName == "Bonus");
    previous(self, reels, stageName);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = MovieSize;
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.symbolAnimationOffset = {scenes.GetSceneX("SYMBOL_ANIM_OFFSET", "X"), scenes.GetSceneY("SYMBOL_ANIM_OFFSET", "Y")};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "Y")};
    settings.Ext<SuperStackScale>().superStackScale = {scenes.GetSceneFloat("SUPERSTACK_ANIM_SCALE", "X"),
                                                       scenes.GetSceneFloat("SUPERSTACK_ANIM_SCALE", "Y")};
    settings.CalculateSettings.Wrap(PlaceReelsForStage);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
