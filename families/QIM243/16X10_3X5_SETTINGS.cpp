// The common five-by-three template with the layout's symbol and background sizes, on reels staggered about the middle one:
// reels 1 and 5 a whole symbol lower, reels 2 and 4 half of one, so that reels of 3, 4, 5, 4 and 3 rows are centred on reel
// 3. Symbol win movies loop; the cash values, retrigger texts and feature meters take the family's places.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "host/Host.h"

namespace rw {
namespace {

BackgroundSize GameBackground(host::Scenes& scenes) {
    return {.Width = scenes.GetSceneWidth("GAME_BG", "WIDTH"),
            .Height = scenes.GetSceneHeight("GAME_BG", "HEIGHT"),
            .SrcImageWidth = static_cast<double>(scenes.GetSceneInt("GAME_BG", "WIDTH")),
            .SrcImageHeight = static_cast<double>(scenes.GetSceneInt("GAME_BG", "HEIGHT"))};
}

// The divider rows follow the middle reel, the longest.
void FromTheMiddleReel(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.dividerRowsReel = 3});
}

// The legacy panel centres the retrigger texts at the origin; the family's texts keep their layout point.
void KeepRetriggerPoints(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName) {
    const std::optional<PanelPoint> font = self.retriggerFont, cap = self.retriggerCapFont, limit = self.retriggerLimitFont;
    previous(self, reels, stageName);
    Settings& active = ActiveSettings(self.game);
    active.retriggerFont = font;
    active.retriggerCapFont = cap;
    active.retriggerLimitFont = limit;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "ANIMHEIGHT");
    for (const std::string_view stage : {"Main", "Bonus"}) settings.backgroundDimensions[std::string(stage)] = GameBackground(scenes);
    // The win cycle names a cell's win movie after the symbol, which the swap of the cash wild's movie relies on.
    settings.animationsLoop = true;
    const double symbol = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    settings.reelOffsets = {{0, symbol}, {0, symbol / 2}, {0, 0}, {0, symbol / 2}, {0, symbol}};
    settings.Ext<ScatterTallexSettings>() = {.scale = scenes.GetSceneFloat("ST_VALUE", "SCALE_CUSTOM"),
                                             .offsetX = static_cast<double>(scenes.GetSceneInt("ST_VALUE", "X_OFF")),
                                             .offsetY = static_cast<double>(scenes.GetSceneInt("ST_VALUE", "Y_OFF"))};
    const PanelPoint retrigger{.x = scenes.GetSceneX("RETRIGGER_TEXT", "X"), .y = scenes.GetSceneY("RETRIGGER_TEXT", "Y")};
    settings.retriggerFont = settings.retriggerCapFont = settings.retriggerLimitFont = retrigger;
    settings.FeatureIndicators = -1;
    // The legacy panel places the prototype's meters and messages.
    for (std::optional<PanelPoint>* point :
         {&settings.creditDisplay, &settings.creditMeter, &settings.winDisplay, &settings.winMeter, &settings.betDisplay,
          &settings.betMeter, &settings.totalSpins, &settings.spinsPlayed, &settings.spinsMeter})
        point->reset();
    settings.messageArea.reset();
    settings.groupedPaylines.reset();
    settings.symbolOffsets.clear();
    settings.CalculateSettings = FromTheMiddleReel;
    settings.CalculateSettings.Wrap(ThenLegacyPanel);
    settings.CalculateSettings.Wrap(KeepRetriggerPoints);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
