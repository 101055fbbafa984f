// Reels of 3, 4, 5, 4 and 3 rows on the five-reel template's screen and panel, centred on the middle reel, with the
// family's art sizes, movies at scale 1 and a background sized by the layout's own tags.
#include "common/CentredReels.h"
#include "common/Library/Settings.h"
#include "families/QIM058/QIM058.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw {
namespace {

std::string Platform(Game& game) {
    if (game.PLATFORM.empty() && game.host.control) return game.host.control->GetRuntimePlatform();
    return game.PLATFORM;
}

// The phone's background fits its bezel; elsewhere the background has a tag of its own.
void PlaceFamilyBackground(Settings& self) {
    PlaceBackgroundFrom(self, Platform(self.game) == "SMARTPHONE" ? "GAME_BEZEL" : "GAME_BG");
}

void PlaceBackgroundFirst(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                          std::optional<std::string_view> stage) {
    EightSpinsBackground& background = self.Ext<EightSpinsBackground>();
    if (background.PlaceBackground) background.PlaceBackground();
    previous(self, reels, stage);
}

}  // namespace

void PlaceBackgroundFrom(Settings& settings, std::string_view tag) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    const BackgroundSize background{scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT"),
                                    scenes.GetSceneFloat("SRCRECT_ASSET_SIZE", "WIDTH"),
                                    scenes.GetSceneFloat("SRCRECT_ASSET_SIZE", "HEIGHT")};
    const Point offset{scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
    if (!settings.backgroundOffsets) settings.backgroundOffsets.emplace();
    for (const std::string stage : {"Main", "Bonus"}) {
        settings.backgroundDimensions[stage] = background;
        (*settings.backgroundOffsets)[stage] = offset;
    }
}

namespace {

void Load(Game& game) {
    Settings& settings = MakeCentredReelsOn3x5(game);
    settings.Ext<EightSpinsBackground>().PlaceBackground = PlaceFamilyBackground;
    settings.CalculateSettings.Wrap(PlaceBackgroundFirst);
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
