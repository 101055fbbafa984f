// The framework's reels of 3, 4, 5, 4 and 3 rows on the five-reel template, with a background sized by the layout's own tags.
#include "common/CentredReels.h"
#include "common/Library/Settings.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw {
namespace {

std::string Platform(Game& game) {
    if (game.PLATFORM.empty() && game.host.control) return game.host.control->GetRuntimePlatform();
    return game.PLATFORM;
}

// The phone's background fits its bezel; elsewhere the background has a tag of its own. Both stages share it.
void PlaceBackground(Settings& settings) {
    Game& game = settings.game;
    host::Scenes& scenes = LayoutScenes(game);
    const std::string_view tag = Platform(game) == "SMARTPHONE" ? "GAME_BEZEL" : "GAME_BG";
    const BackgroundSize background{scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT"),
                                    scenes.GetSceneFloat("SRCRECT_ASSET_SIZE", "WIDTH"),
                                    scenes.GetSceneFloat("SRCRECT_ASSET_SIZE", "HEIGHT")};
    const Point offset{scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
    for (const std::string stage : {"Main", "Bonus"}) {
        settings.backgroundDimensions[stage] = background;
        (*settings.backgroundOffsets)[stage] = offset;
    }
}

void FamilyCalculation(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                       std::optional<std::string_view> stage) {
    PlaceBackground(self);
    previous(self, reels, stage);
}

void Load(Game& game) {
    MakeCentredReelsOn3x5(game).CalculateSettings.Wrap(FamilyCalculation);
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
