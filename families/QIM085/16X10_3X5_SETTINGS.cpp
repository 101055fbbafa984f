// The common five-by-three template with shorter symbol art, a bezel and a reel window of the bonus stage's own, the choice
// buttons' circles and the super stacks' scales.
#include "common/Library/Settings.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

Point SceneXY(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
}

// Both windows are built; the stage's own is the one in force, the main one without a stage. The dividers follow it.
void BuildBothWindows(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                      std::optional<std::string_view> stageName) {
    Game& game = self.game;
    CharmedSettings& windows = self.Ext<CharmedSettings>();
    const std::optional<std::string_view> stage = stageName ? stageName : game.Stage ? std::optional(game.StageName()) : std::nullopt;
    const bool bonus = stage && *stage != "Main";
    const Point main = windows.mainReelStripStart, other = self.bonusReelStripStart.value_or(main);
    self.reelStripStart = bonus ? main : other;
    previous(self, reels, stageName);
    (bonus ? windows.mainReel : windows.bonusReel) = self.reel;
    self.reelStripStart = bonus ? other : main;
    previous(self, reels, stageName);
    (bonus ? windows.bonusReel : windows.mainReel) = self.reel;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 224;
    settings.symbolImageHeight = 208;
    settings.symbolAnimationHeight = 208;
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("GAME_BEZEL_BONUS", "WIDTH"),
                                              scenes.GetSceneHeight("GAME_BEZEL_BONUS", "HEIGHT"), 1024, 768};
    (*settings.backgroundOffsets)["Bonus"] = SceneXY(scenes, "GAME_BEZEL_BONUS");
    CharmedSettings& charmed = settings.Ext<CharmedSettings>();
    charmed.mainReelStripStart = SceneXY(scenes, "REELS_TOP_LEFT.MAIN");
    settings.reelStripStart = charmed.mainReelStripStart;
    settings.bonusReelStripStart = SceneXY(scenes, "REELS_TOP_LEFT.BONUS");
    charmed.pickChoice.clear();
    for (int choice = 1; choice <= 4; ++choice) {
        const std::string tag = Cat("CHOICE_", choice);
        charmed.pickChoice.push_back(
            {scenes.GetSceneX(tag, "CENTRE_X"), scenes.GetSceneY(tag, "CENTRE_Y"), scenes.GetSceneFloat(tag, "RADIUS")});
    }
    for (int width = 3; width <= 5; ++width) charmed.StackAnimScale[width] = ScenePoint(scenes, Cat("STACK_SCALE_", width));
    settings.CalculateSettings.Wrap(BuildBothWindows);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
