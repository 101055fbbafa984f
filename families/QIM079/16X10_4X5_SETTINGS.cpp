// The common five-by-four template with art of 224 x 168, touching rows, looping movies, the background 40 px higher, the
// family's four-row panel with the lines and bet-multiplier meters, and the four pick rectangles of the board.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

constexpr int Picks = 4;

// The same four rectangles serve every tier; both corners are read with the x query, as the family's scenes give them.
void CalculatePickButtons(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                          std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    TierPickSettings& pick = self.Ext<TierPickSettings>();
    pick.PickButtons.clear();
    for (int index = 1; index <= Picks; ++index) {
        const std::string tag = Cat("TIER_1_PICK_", index);
        pick.PickButtons.push_back({.x = scenes.GetSceneX(tag, "X"),
                                    .y = scenes.GetSceneX(tag, "Y"),
                                    .width = scenes.GetSceneWidth(tag, "WIDTH"),
                                    .height = scenes.GetSceneHeight(tag, "HEIGHT")});
    }
    pick.PickAwardStringOffset = scenes.GetSceneY("PICK_AWARD_FONT", "Y_OFFSET");
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = 224;
    settings.symbolImageHeight = 168;
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.dividerHeight = 0;
    settings.animationsLoop = true;
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};
    PlaceFourRowPanel(settings);
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
    settings.CalculateSettings.Wrap(CalculatePickButtons);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM079
