// The 3-4-4-4-3 template with the family's art sizes, one bezel for both stages, a panel lower on the screen, and the
// places of the wins-remaining meter, the math screen's total and the count of free games played.
#include "common/Library/Settings.h"

namespace rw {
namespace {

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

// A point and its scale from a layout tag, kept among the family's own keys.
void SetScaledPoint(Settings& settings, host::Scenes& scenes, std::string_view key, std::string_view tag) {
    settings.Keys.Set(Cat(key, ".X"), scenes.GetSceneX(tag, "X"));
    settings.Keys.Set(Cat(key, ".Y"), scenes.GetSceneY(tag, "Y"));
    settings.Keys.Set(Cat(key, ".SCALE"), scenes.GetSceneFloat(tag, "SCALE"));
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneWidth("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = settings.symbolAnimationWidth = 224;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 168;
    const BackgroundSize bezel{scenes.GetSceneWidth("GAME_BEZEL", "WIDTH"), scenes.GetSceneHeight("GAME_BEZEL", "HEIGHT"), 1440, 1024};
    const Point offset{scenes.GetSceneX("GAME_BEZEL", "X"), scenes.GetSceneY("GAME_BEZEL", "Y")};
    for (const std::string stage : {"Main", "Bonus"}) {
        settings.backgroundDimensions[stage] = bezel;
        (*settings.backgroundOffsets)[stage] = offset;
    }
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.dividerHeight = 0;
    settings.backgroundX = 0, settings.backgroundY = 0;
    settings.transitionOffset = At(0, 0);
    settings.creditDisplay = At(472, 959), settings.creditMeter = At(380, 949);
    settings.winDisplay = At(712, 959), settings.winMeter = At(570, 949);
    settings.betDisplay = At(948, 959), settings.betMeter = At(853, 949);
    settings.messageArea = MessageAreas{At(75, 904), At(720, 904), At(1327, 904)};
    settings.banner = PanelPoint{.x = 200, .y = 40, .z = 5};
    for (std::optional<PanelPoint>* button :
         {&settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton, &settings.autoPlayButton})
        if (*button) (*button)->y = 943;
    settings.FeatureIndicators = -1;
    SetScaledPoint(settings, scenes, "winsRemainingMeter", "WINS_REMAINING_METER");
    settings.totalWin = At(scenes.GetSceneX("MATHSCREEN_TEXT", "X"), scenes.GetSceneY("MATHSCREEN_TEXT", "Y"));
    settings.Keys.Set("totalWin.SCALE", scenes.GetSceneFloat("MATHSCREEN_TEXT", "SCALE"));
    settings.spinsPlayed = At(scenes.GetSceneX("TOTAL_FREE_GAMES", "X"), scenes.GetSceneY("TOTAL_FREE_GAMES", "Y"));
    settings.Keys.Set("spinsPlayed.SCALE", scenes.GetSceneFloat("TOTAL_FREE_GAMES", "SCALE"));
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
