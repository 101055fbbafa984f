// The five-by-four template with nearly every point read from the layout and each drawn element's layer beside its point,
// a 1024 x 512 background, no dividers, looping movies, no buttons or credits summary, and the pick screen's points.
#include "common/Game.h"
#include "common/Library/SceneSettings.h"
#include "common/Library/Settings.h"

namespace rw::QIM184 {
namespace {

// Both counts are upper ends of loops from 1, so the layout is asked for AREA_1 to AREA_5 and
// TIER_1 to TIER_4.
constexpr int PickAreas = 5, RevealTiers = 4, PanelLayer = 6;

// A point of the game's own in `Keys`, with its layer where it has one.
void SetPanelKey(Settings& settings, std::string_view key, const PanelPoint& point) {
    SetPointKey(settings, key, {point.x, point.y});
    // Without a layer no ".z" key is written, which keeps a point with no layer distinct from one
    // on layer 0.
    if (point.z) settings.Keys.Set(Cat(key, ".z"), *point.z);
}

void ReadPickScreen(Settings& settings, host::Scenes& scenes) {
    const auto point = [&](std::string_view key, std::string_view tag) {
        SetPointKey(settings, key, {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")});
    };
    // Read as whole numbers and cast because the point holds doubles; its layer goes under
    // "pickTotalWin.z".
    SetPanelKey(settings, "pickTotalWin",
                {.x = static_cast<double>(scenes.GetSceneInt("PICKTOTALWIN", "X")),
                 .y = static_cast<double>(scenes.GetSceneInt("PICKTOTALWIN", "Y")),
                 .z = scenes.GetSceneInt("LAYERS", "TransitionFromBonus")});
    // Each area becomes four flat keys: area 3 reads PICK_AREAS.AREA_3 and fills pickOptions.3.x,
    // .y, .width and .height.
    for (int area = 1; area <= PickAreas; ++area) {
        const std::string tag = Cat("PICK_AREAS.AREA_", area), key = Cat("pickOptions.", area);
        settings.Keys.Set(Cat(key, ".x"), scenes.GetSceneX(tag, "X"));
        settings.Keys.Set(Cat(key, ".y"), scenes.GetSceneY(tag, "Y"));
        settings.Keys.Set(Cat(key, ".width"), scenes.GetSceneWidth(tag, "W"));
        settings.Keys.Set(Cat(key, ".height"), scenes.GetSceneHeight(tag, "H"));
    }
    // Tier 2, for example, takes its point from PB_MOVIES.REVEAL_OFFSET.TIER_2 and stores it as
    // pickRevealOffset.2.
    for (int tier = 1; tier <= RevealTiers; ++tier) point(Cat("pickRevealOffset.", tier), Cat("PB_MOVIES.REVEAL_OFFSET.TIER_", tier));
    point("pickCreditsOffset", "PB_MOVIES.CREDITS_OFFSET");
    point("pickBanner", "PB_VARIABLES.PICK_BANNERS");
    point("character", "PB_MOVIES.CHARACTER");
    // The one time here that is fixed in code; the three after it come from the layout's
    // PB_VARIABLES.
    settings.Keys.Set("fadeTime", 1);
    settings.Keys.Set("revealTime", scenes.GetSceneFloat("PB_VARIABLES", "TIER_TRANSITIONS_EVENT_TIMER"));
    settings.Keys.Set("pickTotalFadeIn", scenes.GetSceneFloat("PB_VARIABLES", "TOTALWIN_FADEIN"));
    settings.Keys.Set("pickTotalFadeOut", scenes.GetSceneFloat("PB_VARIABLES", "TOTALWIN_FADEOUT"));
}

// The template's calculation without its background scale record.
void CalculateWithoutScale(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                           std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    // Cleared after the wrapped calculation, because a scale recorded by that call would survive
    // an earlier reset.
    self.scale.reset();
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // Runs before the assignments below, so that where both touch the same field the value set
    // here in the game's own code wins.
    ReadScenePanel(game, settings, {}, "GAME_BG", "GAME_BEZEL");
    // One layout width serves the still and the movie alike, as does one height below; the movie's
    // separate scale is read from SYMBOL_ANIM_SCALE.
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    SetPanelKey(settings, "celebration",
                {.x = static_cast<double>(scenes.GetSceneInt("CELEBRATION", "X")),
                 .y = static_cast<double>(scenes.GetSceneInt("CELEBRATION", "Y")),
                 .z = scenes.GetSceneInt("LAYERS", "Celebration")});
    for (const char* stage : {"Main", "Bonus"}) {
        // Taken by reference so that the sizes land in the settings' own entry for the stage and
        // not in a copy.
        BackgroundSize& size = settings.backgroundDimensions[stage];
        size.SrcImageWidth = 1024;
        size.SrcImageHeight = 512;
    }
    // This one point places the reel texture, the background and the transition offset, so moving
    // GAME_BG in the layout moves all three together.
    const Point background = ScenePoint(scenes, "GAME_BG");
    settings.reelTexture = PanelPoint{.x = background.x, .y = background.y, .z = scenes.GetSceneInt("LAYERS", "ReelTexture")};
    settings.postRollup = scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP");
    settings.backgroundX = background.x;
    settings.backgroundY = background.y;
    settings.dividerHeight = 0;
    settings.transitionOffset.x = background.x;
    settings.transitionOffset.y = background.y;
    settings.animationsLoop = true;
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    // The gauges, labels, line and bet multiplier displays and information meter stand at fixed
    // points on layer 6; changing the layout does not move them.
    settings.leftGauge = settings.rightGauge = PanelPoint{.x = -100, .y = 21, .z = PanelLayer};
    settings.creditLabel = settings.winLabel = settings.betLabel = PanelPoint{.x = 0, .y = 0, .z = PanelLayer};
    // Stored through the keys, as lineDisplay with its layer in lineDisplay.z, whereas the meters
    // around it are members of the settings.
    SetPanelKey(settings, "lineDisplay", {.x = 662, .y = 837, .z = PanelLayer});
    SetPanelKey(settings, "betMultiplierDisplay", {.x = 762, .y = 837, .z = PanelLayer});
    settings.informationMeter = PanelPoint{.x = 1130, .y = 677, .z = PanelLayer};
    // No layer is given here, so z stays empty and a reader has to supply its own.
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("TOTALWIN", "X"), .y = scenes.GetSceneY("TOTALWIN", "Y")};
    // The loop goes over addresses so that reset empties the settings' own members. An empty
    // optional says there is no such element, which a point at 0, 0 would not.
    for (std::optional<PanelPoint>* absent :
         {&settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton, &settings.autoPlayButton, &settings.creditsSummary})
        absent->reset();
    ReadPickScreen(settings, scenes);
    // Wrapped rather than called once, so the scale is dropped again after every later
    // recalculation, whichever reels or stage it is for.
    settings.CalculateSettings.Wrap(CalculateWithoutScale);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM184
