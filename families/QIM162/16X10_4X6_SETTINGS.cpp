// The four-by-six template with the family's symbol art, and a reel corner of each stage's own.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

Point Corner(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y")};
}

// The free games draw their reels elsewhere on the screen: at their corner while the free games are the stage in play, or
// the stage that the calculation is made for.
void PlaceReelsForStage(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                        std::optional<std::string_view> stageName) {
    Game& game = self.game;
    const bool bonus = game.StageName() == "Bonus" || stageName == "Bonus";
    host::Scenes& scenes = LayoutScenes(game);
    game.Print("Loading {} reel strip positions", bonus ? "bonus" : "main");
    self.reelStripStart = Corner(scenes, bonus ? "REELS_TOP_LEFT_BONUS" : "REELS_TOP_LEFT");
    previous(self, reels, stageName);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.reelStripStart = Corner(scenes, "REELS_TOP_LEFT");
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.groupedPaylines = false;
    settings.CalculateSettings.Wrap(PlaceReelsForStage);
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
