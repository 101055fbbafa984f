// The win cycle dims the reels on the reel-fade layer, draws the paylines at the payline layer, shows every resting symbol
// again at each award change, celebrates with "Celebration", and animates the award on show continuously as well as the
// cells prepared for animation.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The reel fade at its own size, else the one-pixel shared dim stretched over the reel area.
void DimNonWinningSymbols(WinCycle& self) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const int layer = game.Layer("ReelFade");
    const Point& origin = settings.reelStripStart;
    if (game.Stage->SpriteExists("ReelFade")) {
        game.Stage->DrawSprite("ReelFade", origin.x, origin.y, layer, std::nullopt, nullptr, 1, 1);
    } else if (game.Slot->SpriteExists("common_Dim")) {
        const int reels = game.Stage->GetReelCount(), rows = game.Stage->GetSegmentCount(1);
        const double width = settings.symbolWidth * reels + settings.dividerWidth * (reels - 1);
        const double height = settings.symbolHeight * rows + settings.dividerHeight * (rows - 1);
        game.Slot->DrawSprite("common_Dim", origin.x, origin.y, layer, std::nullopt, nullptr, width, height);
    }
}

void OnStateStart(Previous<&WinCycle::OnStateStart> previous, WinCycle& self, State* from) {
    previous(self, from);
    self.game.Stage->SetPaylineDepth(self.game.Layer("Payline"));
}

host::Award* CycleAward(Previous<&rw::CycleAward::exec> previous, rw::CycleAward& self, WinCycle& state) {
    host::Award* const award = previous(self, state);
    self.game.VisibleSymbolAttr->ShowAll();
    return award;
}

void DoContinuousAnimation(WinCycle& self, const host::Award*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int animation = game.Layer("SymbolAnimation"), still = game.Layer("SymbolStatic");
    game.LYT.Set("LAYERS.SymbolAnimation", still);
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        if (!cell.winningSymbol && !utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false)) return;
        const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
        if (!movie) return;
        game.LYT.Set("LAYERS.SymbolAnimation", cell.winningSymbol ? animation : still);
        self.DrawSymbolMovieAtPosition(reel, segment, *movie, std::nullopt);
        if (self.HideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
    });
    game.LYT.Set("LAYERS.SymbolAnimation", animation);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DimNonWinningSymbols = DimNonWinningSymbols;
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.CycleAward->exec.Wrap(CycleAward);
    winCycle.DoContinuousAnimation = DoContinuousAnimation;
    winCycle.CelebrationMovie = "Celebration";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
