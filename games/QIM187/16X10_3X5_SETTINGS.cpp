// The door-pick family's record with the symbol art's size from the layout, symbols and movies scaled by the cell against
// it, ten numbered character animations with a scale for each side, the beckon and return movies placed as the first of
// them, and each pick cell touched over its whole symbol.
#include "common/Game.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

constexpr int Animations = 10;

DanceMovie Animation(host::Scenes& scenes, int number) {
    const std::string tag = Cat("CHARACTER_ANIMATIONS.ANIM_", number);
    return {.x = scenes.GetSceneFloat(tag, "X"),
            .y = scenes.GetSceneFloat(tag, "Y"),
            .scale = scenes.GetSceneFloat(tag, "SCALEX"),
            .numSounds = 1,
            .scaleY = scenes.GetSceneFloat(tag, "SCALEY")};
}

void TouchWholeCells(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    for (auto& [reel, cells] : self.Ext<LootPickSettings>().bonus)
        for (auto& [segment, place] : cells) {
            const CellPoint& cell = self.reel[reel][segment];
            place.touch_area = {cell.x, cell.y, self.symbolWidth, self.symbolHeight};
        }
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    // The template's: movies scale as the symbols do, by the cell against the art.
    settings.animationsShouldScale = true;
    settings.animationsLayout = false;

    LootSettings& loot = settings.Ext<LootSettings>();
    LootPickSettings& pick = settings.Ext<LootPickSettings>();
    pick.safeBonusScale = ScenePoint(scenes, "SAFE_METER_FONT_SCALE");
    loot.zantorDance.clear();
    for (int number = 1; number <= Animations; ++number) loot.zantorDance.push_back(Animation(scenes, number));
    const std::string_view first = "CHARACTER_ANIMATIONS.ANIM_1";
    const Placement firstPlace{scenes.GetSceneFloat(first, "X"), scenes.GetSceneFloat(first, "Y"), scenes.GetSceneFloat(first, "SCALE")};
    pick.zantorPick = {.x = firstPlace.x, .y = firstPlace.y, .scale = firstPlace.scale, .numSounds = 1};
    pick.zantorReturn = firstPlace;
    settings.CalculateSettings.Wrap(TouchWholeCells);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
