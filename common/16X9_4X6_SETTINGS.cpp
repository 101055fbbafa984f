// Six reels of four rows on the 16:9 layout, for which no standard geometry exists: the six-reel template's record made
// whole, with no background entries, the reel origin from the layout, symbol movies the size of the symbol images, and the
// panel higher. Its calculation is the template's without the reel offsets, and scales only the backgrounds a game gives.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"

namespace rw {
namespace {

// The record's per-reel point lists, which the calculation empties and no layer reads.
void EmptyReelPoints(Settings& self) {
    for (const std::string_view key : {"reelX", "reelY"}) self.Keys.Set(key, Tree::Table(key));
}

void Calculate(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    Game& game = self.game;
    const double W = self.symbolWidth, H = self.symbolHeight, dW = self.dividerWidth, dH = self.dividerHeight;
    game.Print("Calculating settings...");
    self.horizontalSymbolScale = W / self.symbolImageWidth;
    self.verticalSymbolScale = H / self.symbolImageHeight;
    self.horizontalAnimationScale = W / self.symbolAnimationWidth;
    self.verticalAnimationScale = H / self.symbolAnimationHeight;
    // The template has no backgrounds; a game that gives its stages some has them scaled.
    if (self.backgroundDimensions.empty())
        self.scale.reset();
    else
        self.scale = PerStageScale(self);
    game.Print("Re-initializing tables...");
    self.reel.clear();
    EmptyReelPoints(self);
    self.dividerX.clear();
    self.dividerY.clear();
    game.Print("Recalculating reel X and Y offsets...");
    int longest = 1;
    for (int r = 1; r <= reels.size(); ++r) {
        List<CellPoint>& cells = self.reel.push_back({});
        for (int s = 1; s <= reels[r]; ++s)
            cells.push_back({self.reelStripStart.x + (r - 1) * (W + dW), self.reelStripStart.y + (s - 1) * (H + dH)});
        longest = std::max(longest, reels[r]);
    }
    game.Print("Recalculating divider X and Y offsets...");
    for (int r = 1; r <= reels.size(); ++r) self.dividerX.push_back(self.reelStripStart.x + (r - 1) * (W + dW) - dW);
    // Reel 1's rows, as long as the longest reel.
    for (int s = 1; s <= longest; ++s) self.dividerY.push_back(self.reelStripStart.y + (s - 1) * (H + dH) - dH);
    game.Print("====== Settings calculated! ======");
}

PanelPoint At(double x, double y, std::optional<int> z = std::nullopt) {
    return {.x = x, .y = y, .z = z};
}

void Load(Game& game) {
    Settings& self = MakeSettings(game, Geometry::k16x10_4x6);
    host::Scenes& scenes = LayoutScenes(game);
    self.symbolImageWidth = self.symbolImageHeight = 256;
    self.symbolAnimationWidth = self.symbolAnimationHeight = 256;
    self.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    self.dividerHeight = 0;
    self.reelOffsets = List<Point>::Filled(6);
    self.dividerX = {74, 274, 474, 674, 874, 1074};
    self.dividerY = {15, 170, 325, 480};
    self.backgroundDimensions.clear();
    self.backgroundOffsets.reset();
    self.reelTexture.reset();
    self.backgroundX = self.backgroundY = 0;
    self.animationsLayout = false;
    self.symbolAnimationScale = {1, 1};
    self.symbolAnimationOffset = {0, 0};
    self.transitionOffset = {0, 0};
    self.horizontalTransitionScale = self.verticalTransitionScale = 1;
    self.blankSymbol = 16;
    self.animationsShouldScale = true;
    self.animationsLoop = false;
    self.backgroundClipping = false;
    self.howManyTimesTheBetYouMustWinToTriggerAnimation = 1;
    self.symbolOffsets = {{"B1", {Point{}, Point{}}}};

    self.creditMeter = At(340, 684), self.creditDisplay = At(432, 696);
    self.winMeter = At(540, 684), self.winDisplay = At(685, 696);
    self.betMeter = At(835, 684), self.betDisplay = At(925, 696);
    self.creditLabel = self.winLabel = self.betLabel = At(0, 0);
    self.informationMeter = At(1160, 686);
    self.totalWin = At(700, 240);
    self.totalSpins = At(235, 8), self.spinsPlayed = At(214, 8), self.spinsMeter = At(100, 5);
    self.leftGauge = self.rightGauge = At(-100, 21);
    self.messageArea = MessageAreas{At(70, 660), At(660, 660), At(1300, 660)};
    self.banner = At(-200, -400, 5);
    self.gameOptionsButton = At(15, 690), self.autoPlayButton = At(118, 690), self.doubleUpButton = At(1134, 690);
    self.denomButton = At(1238, 690);
    self.creditsSummary = At(640, 430, 6);

    // What travels to the host with the record, and no layer reads.
    EmptyReelPoints(self);
    self.Keys.Set("backgroundZ", 1);
    self.Keys.Set("reelScale", 1);
    self.Keys.Set("hasEventSound", false);
    self.Keys.Set("playWildSound", true);
    self.Keys.Set("bonusSymbolsByReel", "011110");
    for (const auto& [point, image] : {std::pair{"winMeter", "WinMeter"},
                                       {"betMeter", "BetMeter"},
                                       {"creditMeter", "CreditMeter"},
                                       {"doubleUpButton", "DoubleUpButton"},
                                       {"denomButton", "DenomButton"}})
        self.Keys.Set(Cat("posEdit.", point, ".imgId"), image);
    self.CalculateSettings = Calculate;
}

const Module module{"16X9_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
