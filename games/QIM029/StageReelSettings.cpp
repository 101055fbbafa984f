/*
 * Edits the settings definition in place at load, taking the bonus bezel from the layout's scenes
 * and the meter, message and pop-up points from constants. The reel position is not fixed there:
 * the load wraps CalculateSettings, and the wrapper picks the main or the bonus position anew at
 * each calculation. The earlier calculation still runs inside the wrapper.
 */
#include "games/QIM029/StageReelSettings.h"

#include "common/Library/Settings.h"
#include "common/Platform.h"

namespace rw {
namespace {

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

// The stage's reel position first; the platform's reel area then follows it.
void PlaceStageReels(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    // Either the current stage or the stage asked for is enough to choose the bonus. StageName()
    // is asked only once a stage exists, and an empty stageName compares unequal to "Bonus", so
    // with neither the main position is taken.
    const bool bonus = (game.Stage && game.StageName() == "Bonus") || stageName == "Bonus";
    game.Print("Loading {} reel strip positions", bonus ? "bonus" : "main");
    self.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", bonus ? "BONUS_X" : "X"),
                           scenes.GetSceneY("REELS_TOP_LEFT", bonus ? "BONUS_Y" : "Y")};
    previous(self, reels, stageName);
    // Skipped while the stage, the platform or its settings do not exist yet.
    if (game.Stage && game.Platform && game.Platform->Settings) game.Platform->Settings->ConfigureReelArea();
}

}  // namespace

void LoadStageReelSettings(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT")};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsLoop = true;
    settings.backgroundClipping = true;
    settings.creditDisplay = At(448, 825);
    settings.winDisplay = At(717, 825);
    settings.betDisplay = At(983, 825);
    settings.messageArea = MessageAreas{At(120, 777), At(700, 777), At(1317, 777)};
    // Carried for the host; nothing here reads them.
    SetPointKey(settings, "bonusCreditDisplay", {472, 837});
    SetPointKey(settings, "bonusWinDisplay", {722, 837});
    SetPointKey(settings, "bonusBetDisplay", {962, 837});
    SetPointKey(settings, "tranIntro", {725, 0});
    SetPointKey(settings, "totalBonus", {725, 220});
    SetPointKey(settings, "retriggerNum", {700, 160});
    SetPointKey(settings, "retriggerLimit", {990, 215});
    // Cat joins key and suffix: the first pass sets "retriggerNum.scaleX" and
    // "retriggerNum.scaleY" to 0.5.
    for (const std::string_view key : {"retriggerNum", "retriggerLimit"}) {
        settings.Keys.Set(Cat(key, ".scaleX"), 0.5);
        settings.Keys.Set(Cat(key, ".scaleY"), 0.5);
    }
    SetPointKey(settings, "retriggerScale", {1.263, 1.344});
    settings.CalculateSettings.Wrap(PlaceStageReels);
}

}  // namespace rw
