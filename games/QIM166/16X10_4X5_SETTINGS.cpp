// The family's five-by-four screen with art of 224 x 144, movies of the art's size, rows apart by the layout's divider,
// plain paylines, and for each pick of a tier a touch area and text box of its own beside its sprite's point.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"
#include "games/QIM166/QIM166.h"

namespace rw::QIM166 {
namespace {

constexpr int Picks = 4;

void CalculatePickAreas(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                        std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    PickAreaSettings& pick = self.Ext<PickAreaSettings>();
    pick.PickAreas.clear();
    for (int index = 1; index <= Picks; ++index) {
        const std::string tag = Cat("TIER_1_PICK_", index);
        pick.PickAreas.push_back({.x = scenes.GetSceneX(tag, "PICK_X"),
                                  .y = scenes.GetSceneY(tag, "PICK_Y"),
                                  .width = scenes.GetSceneWidth(tag, "WIDTH"),
                                  .height = scenes.GetSceneHeight(tag, "HEIGHT")});
    }
    pick.PickAwardStringOffset = {scenes.GetSceneX("PICK_AWARD_FONT", "X_OFFSET"), scenes.GetSceneY("PICK_AWARD_FONT", "Y_OFFSET")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageHeight = 144;
    settings.dividerHeight = LayoutScenes(game).GetSceneHeight("DIVIDER", "HEIGHT");
    ScaleMoviesAsSymbols(settings);
    settings.groupedPaylines = false;
    settings.backgroundClipping = false;
    settings.CalculateSettings.Wrap(CalculatePickAreas);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM166
