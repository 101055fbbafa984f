// The five-by-four template with symbol movies drawn at the layout's ANIMATION_SIZE whatever the cell size, shifted by its
// ANIMATION_OFFSET, rows that touch, the feature meter panel without the template's buttons, and the game's own points.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

PanelPoint At(double x, double y, std::optional<int> z = std::nullopt) {
    return {.x = x, .y = y, .z = z};
}

// The movies' on-screen size over their source size, in place of the cell's.
void AnimateAtLayoutSize(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    self.horizontalAnimationScale = self.Keys.Number("AnimationWidth") / self.symbolAnimationWidth;
    self.verticalAnimationScale = self.Keys.Number("AnimationHeight") / self.symbolAnimationHeight;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.Keys.Set("AnimationWidth", scenes.GetSceneFloat("ANIMATION_SIZE", "X"));
    settings.Keys.Set("AnimationHeight", scenes.GetSceneFloat("ANIMATION_SIZE", "Y"));
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneX("ANIMATION_OFFSET", "X"), scenes.GetSceneY("ANIMATION_OFFSET", "Y")};
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.FeatureIndicators = -1;
    settings.creditDisplay = At(474, 837);
    settings.messageArea = MessageAreas{At(95, 776), At(730, 776), At(1337, 776)};
    settings.banner = At(200, 18, 5);
    settings.doubleUpButton.reset();
    settings.gameOptionsButton.reset();
    settings.denomButton.reset();
    settings.autoPlayButton.reset();
    // Carried for the host; nothing here reads them.
    settings.Keys.Set("winBoxWidth", scenes.GetSceneFloat("WINBOX", "WIDTH"));
    settings.Keys.Set("winBoxHeight", scenes.GetSceneFloat("WINBOX", "HEIGHT"));
    SetPointKey(settings, "symbolSmartOffset", {scenes.GetSceneX("SMART_OFFSET", "X"), scenes.GetSceneY("SMART_OFFSET", "Y")});
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
    settings.CalculateSettings.Wrap(AnimateAtLayoutSize);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
