// The common five-by-three template, with the bonus symbol's movies at a size of their own, touching rows, and the places
// where the reveal draws its values.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM049/QIM049.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

void CalculateBonusScales(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                          std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    BonusSymbolSettings& bonus = self.Ext<BonusSymbolSettings>();
    bonus.bonusHorizontalAnimationScale = self.symbolWidth / bonus.bonusAnimationWidth;
    bonus.bonusVerticalAnimationScale = self.symbolHeight / bonus.bonusAnimationHeight;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = ScenePoint(scenes, "ANIMATION_OFFSET");
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.groupedPaylines = true;
    settings.banner = PanelPoint{.x = 0, .y = 0, .z = 5};
    // The touch interface's double feature overlay and the feature places of its meters.
    settings.FeatureIndicators = 2;

    BonusSymbolSettings& bonus = settings.Ext<BonusSymbolSettings>();
    bonus.bonusAnimationWidth = scenes.GetSceneFloat("BONUS_ANIMATION", "WIDTH");
    bonus.bonusAnimationHeight = scenes.GetSceneFloat("BONUS_ANIMATION", "HEIGHT");
    bonus.bonusHighlight = {scenes.GetSceneX("BONUS_HIGHLIGHT", "X"), scenes.GetSceneY("BONUS_HIGHLIGHT", "Y")};
    bonus.bonusAnimationOffset = ScenePoint(scenes, "BONUS_ANIMATION_OFFSET");
    settings.symbolOffsets["B1"] = {Point{}, bonus.bonusAnimationOffset};

    RevealSettings& reveal = settings.Ext<RevealSettings>();
    reveal.revealNumOffset = {scenes.GetSceneX("GAME_MTALLEX", "X"), scenes.GetSceneY("GAME_MTALLEX", "Y")};
    reveal.mysterySymbolWidth = scenes.GetSceneWidth("GAME_MTALLEX", "WIDTH");
    reveal.mysterySymbolHeightScale = scenes.GetSceneFloat("GAME_MTALLEX", "YSCALE");
    reveal.totalWinFont = {.x = 725, .y = 315};
    settings.CalculateSettings.Wrap(CalculateBonusScales);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
