// The main stage's settings: the 16:9 five-by-four template on the 16:10 screen, placed by the main stage's own layout tags,
// with the multiplier's text and its fly-up where the host's multiplier component draws them.
#include "families/QIM050/QIM050.h"

namespace rw {

namespace {

constexpr double BonusWidth = 171.0 / 191.0, BonusHeight = 137.0 / 154.0;

void SetPoint(Settings& settings, std::string_view key, double x, double y) {
    settings.Keys.Set(Cat(key, ".x"), x);
    settings.Keys.Set(Cat(key, ".y"), y);
}

// Both stages scale their background by the stage's own entry, and neither shrinks its cells. No animation scales: the
// movies are laid out by `symbolAnimationScale`.
void CalculateBothStages(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.animationScales = false});
}

}  // namespace

void ApplyStageSettings(Game& game, Settings& settings, std::string_view suffix) {
    host::Scenes& scenes = LayoutScenes(game);
    const auto tag = [suffix](std::string_view name) { return Cat(name, suffix); };
    settings.screen = {1440, 900};
    settings.symbolWidth = scenes.GetSceneWidth(tag("SYMBOL"), "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight(tag("SYMBOL"), "HEIGHT");
    settings.symbolAnimationScale = ScenePoint(scenes, tag("SYMBOL_ANIM_SCALE"));
    settings.backgroundX = settings.backgroundY = 0;
    settings.reelStripStart = {scenes.GetSceneX(tag("REELS_TOP_LEFT"), "X"), scenes.GetSceneY(tag("REELS_TOP_LEFT"), "Y")};
    settings.bonusReelStripStart.reset();
    settings.dividerWidth = scenes.GetSceneWidth(tag("DIVIDER"), "WIDTH");
    settings.dividerHeight = 0;
    CheckDividers(settings, settings.dividerWidth, 0, tag("DIVIDER"));
    settings.transitionOffset = {.x = 0, .y = -180};
    settings.animationsLayout = true;
    settings.backgroundClipping = false;
    // Kept for the games; the cells stay full size in both stages.
    settings.BonusStageSymbolWidth = BonusWidth;
    settings.BonusStageSymbolHeight = BonusHeight;

    settings.Keys.Set("multiplierFlyMovie.width", 240);
    settings.Keys.Set("multiplierFlyMovie.height", 160);
    settings.Keys.Set("multiplierFlyMovie.delay", 0);
    settings.Keys.Set("multiplierFlyMovie.switchDelay", 1);
    settings.Keys.Set("multiplierFlyMovie.extraDelay", 0.1);
    settings.Keys.Set("multiplierFlyMovie.incremented", false);
    settings.CalculateSettings = CalculateBothStages;
}

void ApplyMainSettings(Game& game, Settings& settings) {
    ApplyStageSettings(game, settings, "_MAIN");
    host::Scenes& scenes = LayoutScenes(game);
    // Where the bonus reels would start in the reduced geometry, from the shared tag.
    settings.bonusReelStripStart = Point{scenes.GetSceneX("REELS_TOP_LEFT", "X") + (1 - BonusWidth) * 5 / 2,
                                         scenes.GetSceneY("REELS_TOP_LEFT", "Y") + (1 - BonusHeight) * 4};
    settings.Keys.Set("bonusDividerWidth", 10.0 * 5 / 6);
    SetPoint(settings, "mult", 790, -10);
    SetPoint(settings, "multFlyPos", 745, 10);
}

// One bezel for both stages, with its source image's own size.
void ShareGameBezel(Game& game, Settings& settings) {
    host::Scenes& scenes = LayoutScenes(game);
    const BackgroundSize bezel{scenes.GetSceneWidth("GAME_BEZEL", "WIDTH"), scenes.GetSceneHeight("GAME_BEZEL", "HEIGHT"),
                               static_cast<double>(scenes.GetSceneInt("GAME_BEZEL", "SRCWIDTH")),
                               static_cast<double>(scenes.GetSceneInt("GAME_BEZEL", "SRCHEIGHT"))};
    const Point offset{scenes.GetSceneX("GAME_BEZEL", "X"), scenes.GetSceneY("GAME_BEZEL", "Y")};
    for (const std::string_view stage : {"Main", "Bonus"}) {
        settings.backgroundDimensions[std::string(stage)] = bezel;
        (*settings.backgroundOffsets)[std::string(stage)] = offset;
    }
}

namespace {

void Load(Game& game) {
    ApplyMainSettings(game, *game.Settings_Definition);
    ShareGameBezel(game, *game.Settings_Definition);
}

const Module module{"16X9_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
