// The common five-by-four template with the bonus choice's three areas, the layout's animation offset and win-cycle scale,
// rows that touch, and animations scaled as the symbols are.
#include "common/Game.h"
#include "families/QIM001/QIM001.h"

namespace rw {
namespace {

// Symbol movies are drawn at the symbols' own scale: the family's movies are the size of its symbol images.
void AnimationsAsSymbols(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    self.horizontalAnimationScale = self.symbolWidth / self.symbolImageWidth;
    self.verticalAnimationScale = self.symbolHeight / self.symbolImageHeight;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.Ext<ChoiceSettings>().PickActivator = SceneChoiceAreas(scenes, {"PICK_AREAS.ONE", "PICK_AREAS.TWO", "PICK_AREAS.THREE"});
    settings.Keys.Set("activatorsymbolAnimationOffset.x", scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "ACTIVATOR_OFFSET_X"));
    settings.Keys.Set("activatorsymbolAnimationOffset.y", scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "ACTIVATOR_OFFSET_Y"));
    settings.Ext<WinCycleScaleSettings>().symbolWincycleAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "WINCYCLE_X"),
                                                                          scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "WINCYCLE_Y")};
    // The meter panel shows the bet as a multiplier, with the credit overlay as its feature meter.
    settings.FeatureIndicators = -1;
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "OFFSET_X"),
                                      scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "OFFSET_Y")};
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.groupedPaylines = true;
    settings.banner = PanelPoint{.x = 0, .y = 0, .z = 5};
    settings.creditsSummary = PanelPoint{.x = 740, .y = 290, .z = 6};
    settings.CalculateSettings.Wrap(AnimationsAsSymbols);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
