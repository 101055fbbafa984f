// The common five-by-four template with images and movies of the layout's size, the meter panel moved, the respin
// background's points, and a divider row for every cell.
#include "common/Library/Settings.h"

namespace rw {
namespace {

// Every cell has its own divider row, reel by reel, top to bottom.
void DividerPerCell(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                    std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    self.dividerY.clear();
    for (const List<CellPoint>& reel : self.reel)
        for (const CellPoint& cell : reel) self.dividerY.push_back(cell.y - self.dividerHeight);
}

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.reelTexture = settings.background = settings.bezel = At(0, 0);
    settings.animationsLayout = false;
    settings.creditDisplay = At(412, 812);
    settings.creditMeter = At(320, 800);
    settings.winDisplay = At(712, 812);
    settings.winMeter = At(570, 800);
    settings.betDisplay = At(978, 812);
    settings.betMeter = At(888, 800);
    settings.totalSpins->x = 248;
    settings.spinsPlayed->x = 195;
    settings.messageArea = MessageAreas{At(75, 750), At(660, 750), At(1287, 750)};
    settings.doubleUpButton = At(118, 819);
    settings.denomButton->x = 1304;
    settings.FeatureIndicators = -1;
    settings.symbolOffsets.clear();
    settings.CalculateSettings.Wrap(DividerPerCell);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
