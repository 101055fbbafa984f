// The golden reels of the bonus stage.
#include "features/GOLDENREEL/GoldenReel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

// Sizes both lists to the reel count with every flag false. Load runs it once, and the intro's
// stage swap runs it again for each bonus.
void ClearReelsTurnedGolden(StageUtility& self) {
    GoldenReelStage& golden = self.Ext<GoldenReelStage>();
    const int reels = self.game.Settings2->reel.size();
    golden.GoldenReels = List<bool>::Filled(reels, false);
    golden.ReelsTurnedGolden = List<bool>::Filled(reels, false);
}

// Flags are only ever set here, so running it again on the same act changes nothing, and a reel
// made golden by an earlier act stays golden.
void CopyGoldenReels(StageUtility& self) {
    Game& game = self.game;
    GoldenReelStage& golden = self.Ext<GoldenReelStage>();
    if (!golden.splitSymbolIndex) golden.splitSymbolIndex = std::map<int, int>{{1, game.Stage->GetSymbolAtAttr("Split", 1)}};
    // Before the stage's first answer there is no act to read.
    const Act* const act = game.FindCurrentAct();
    // An act without a replacement leaves the flags as they are.
    if (!act || !act->replacement) return;
    for (int reel = 1; reel <= act->replacement->reels.size(); ++reel) {
        const std::map<int, int>& map = act->replacement->reels[reel];
        // Only the entry for symbol 1 counts. If the split symbol is 12, a reel mapping 1 to 12
        // becomes golden, while one mapping 1 to 7, or not mapping 1, is passed over.
        const auto found = map.find(1);
        if (found == map.end()) continue;
        for (const auto& [from, split] : *golden.splitSymbolIndex)
            if (found->second == split) golden.GoldenReels.Grow(reel) = true;
    }
}

// Reads both lists and changes neither, so a reel stays in the result until its turned flag is
// set. The spinner relies on that order: it takes the first entry as the first movie to start.
// Golden reels 2, 4 and 5 with 2 already turned give 4, 5.
List<int> GetReelsToBeTurnedGolden(StageUtility& self) {
    GoldenReelStage& golden = self.Ext<GoldenReelStage>();
    List<int> reels;
    for (int reel = 1; reel <= golden.GoldenReels.size(); ++reel)
        if (golden.GoldenReels[reel] && !golden.ReelsTurnedGolden.ValueOr(reel)) reels.push_back(reel);
    return reels;
}

// Both axes are multiplied by the same bridge factor, which keeps the proportions of the settings'
// scale: {1.5, 1} with a bridge of 0.8 gives {1.2, 0.8}.
Point GetGoldenReelScale(StageUtility& self) {
    Game& game = self.game;
    const Point scale = GoldenSettingsPoint(game, "reelTransformScale", {1, 1});
    const double bridge = XBridgeScale(game);
    return {scale.x * bridge, scale.y * bridge};
}

// Draws on the Background layer itself, one below the layer the spinner uses for the transform
// movies.
void DrawGoldenReels(StageUtility& self) {
    Game& game = self.game;
    GoldenReelStage& golden = self.Ext<GoldenReelStage>();
    const Point scale = golden.GetGoldenReelScale();
    for (int reel = 1; reel <= golden.ReelsTurnedGolden.size(); ++reel) {
        if (!golden.ReelsTurnedGolden[reel]) continue;
        const Point at = GoldenReelPosition(game, reel);
        game.Stage->DrawSprite(golden.Assets.GoldenReelStatic, at.x, at.y, game.Layer("Background"), {}, nullptr, scale.x, scale.y);
    }
}

void Load(Game& game) {
    if (!game.BonusUtility) return;
    GoldenReelStage& golden = game.BonusUtility->Ext<GoldenReelStage>();
    golden.ClearReelsTurnedGolden = ClearReelsTurnedGolden;
    golden.CopyGoldenReels = CopyGoldenReels;
    golden.GetReelsToBeTurnedGolden = GetReelsToBeTurnedGolden;
    golden.GetGoldenReelScale = GetGoldenReelScale;
    golden.DrawGoldenReels = DrawGoldenReels;
    // The hook has to be assigned above before it can be called. This first call gives the lists
    // their length before any stage swap.
    golden.ClearReelsTurnedGolden();
    game.Load("BonusStates/BonusTransform");
}

// Made as the bonus root finishes, before the stage's own modules.
const Module module{"Bonus", Load};

}  // namespace

// Callers make sure of the bonus first, by InBonus in the spinner and by BonusUtility in the
// transition.
GoldenReelStage& GoldenReelsOf(Game& game) {
    return Require(game.BonusUtility.get(), "the bonus stage").Ext<GoldenReelStage>();
}

// Each axis falls back by itself: with only ".x" set to 0.9 and a fallback of {1, 1} the result is
// {0.9, 1}.
Point GoldenSettingsPoint(Game& game, std::string_view name, Point fallback) {
    const Tree& keys = game.Settings2->Keys;
    return {keys.Number(Cat(name, ".x"), fallback.x), keys.Number(Cat(name, ".y"), fallback.y)};
}

// The offset is added as it stands, without the golden scale: a top cell at (120, 40) and an
// offset of (-5, 10) give (115, 50).
Point GoldenReelPosition(Game& game, int reel) {
    const CellPoint& top = game.Settings2->Cell(reel, 1);
    const Point offset = GoldenSettingsPoint(game, "reelTransformOffset", {0, 0});
    return {top.x + offset.x, top.y + offset.y};
}

}  // namespace rw
