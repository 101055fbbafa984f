// The common five-by-three template with larger unscaled movies placed by the layout, a bezel and a reel window of the bonus
// stage's own, and the points that the family's presentations draw at.
#include "common/Library/Settings.h"
#include "common/Library/StageReelStrip.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

Point Floats(host::Scenes& scenes, std::string_view tag, std::string_view x, std::string_view y) {
    return {scenes.GetSceneFloat(tag, x), scenes.GetSceneFloat(tag, y)};
}

// The bonus reels stand elsewhere in the same window: every calculation places the cells of the stage that it is made for.
void PlaceReelsOfTheStage(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                          std::optional<std::string_view> stageName) {
    Game& game = self.game;
    PlaceReelStripForStage(self, stageName ? *stageName == "Bonus" : game.Stage && game.StageName() == "Bonus");
    previous(self, reels, stageName);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT")};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = scenes.GetSceneX("REELS_TOP_LEFT", "X"), .y = scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    const Point total{scenes.GetSceneX("MATHSCREEN_TEXT", "X"), scenes.GetSceneY("MATHSCREEN_TEXT", "Y")};
    settings.totalWin = PanelPoint{.x = total.x, .y = total.y};
    settings.CalculateSettings.Wrap(PlaceReelsOfTheStage);

    PickAMajorSettings& points = settings.Ext<PickAMajorSettings>();
    points.WWThreeReelScale = ScenePoint(scenes, "WWTHREEREEL_SCALE");
    points.bonusBanner = {scenes.GetSceneX("ANIMATED_BANNER", "X"), scenes.GetSceneY("ANIMATED_BANNER", "Y")};
    points.bonusBannerScale = Floats(scenes, "ANIMATED_BANNER", "SCALEX", "SCALEY");
    points.collectedScale = Floats(scenes, "COLLECTED_BANNER", "SCALEX", "SCALEY");
    points.collectedOffset = Floats(scenes, "COLLECTED_BANNER", "OFFSETX", "OFFSETY");
    points.collectedPosition.clear();
    for (int letter = 1; letter <= 5; ++letter)
        points.collectedPosition.push_back(Floats(scenes, "COLLECTED_POSITION", Cat("X_U", letter), "Y_ALL"));
    points.multWidth = 350;
    points.digitWidth = 80;
    points.mathScreenPre = {scenes.GetSceneX("MATHSCREEN_TEXT_10X_PREMULT", "X"), scenes.GetSceneY("MATHSCREEN_TEXT_10X_PREMULT", "Y")};
    points.mathScreenMult = {scenes.GetSceneX("MATHSCREEN_TEXT_10X", "X"), scenes.GetSceneY("MATHSCREEN_TEXT_10X", "Y")};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
