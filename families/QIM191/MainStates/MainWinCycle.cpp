// The main win cycle draws its winners on a layer of their own, passes over awards without cells, writes the win banner's
// count in the winning symbol's font, draws no overlay behind winners and tells triple wilds from double ones. After the
// reward picks, a first award that pays nothing gives way to the next.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

// The layer that winning symbols animate on outside the win cycle.
struct AnimationLayer : Extension<WinCycle> {
    std::optional<int> _animationLayer;
};

void PassOverUnpaidAward(Game& game, WinCycle& self) {
    StageUtility& main = *game.MainUtility;
    const host::Act* const act = game.FindCurrentAct();
    if (!act || !act->awards.Has(main.CurrentAward)) return;
    const host::Award& award = act->awards[main.CurrentAward];
    if (award.win != 0 || !BoardOf(game).inPostBonusRollup) return;
    ++main.CurrentAward;
    if (!act->awards.Has(main.CurrentAward)) {
        main.CurrentAward = 1;
        self.CycleWinBanner(&act->awards[1]);
        return;
    }
    const host::Award& next = act->awards[main.CurrentAward];
    game.SystemText->Update->ShowWin(next, main.CurrentLine, self.GetAwardColor(next));
    self.CycleWinBanner(&next);
}

void StartOnWinCycleLayer(Previous<&State::OnStateStart> previous, State& state, State* from) {
    previous(state, from);
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    if (game.StageName() != "Main") return;
    self.Ext<AnimationLayer>()._animationLayer = game.LYT.Int("LAYERS.SymbolAnimation", 0);
    game.LYT.Set("LAYERS.SymbolAnimation", game.LYT.Int("LAYERS.SymbolAnimation_WinCycle", 0));
    PassOverUnpaidAward(game, self);
}

void EndOnWinCycleLayer(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    Game& game = state.game;
    if (std::optional<int>& layer = state.As<WinCycle>().Ext<AnimationLayer>()._animationLayer)
        game.LYT.Set("LAYERS.SymbolAnimation", *std::exchange(layer, std::nullopt));
    BoardOf(game).inPostBonusRollup = false;
}

bool WithoutCells(WinCycle&, const host::Award& award) {
    return award.involved.empty();
}

void SymbolFont(Previous<&WinCycle::CycleWinBanner> previous, WinCycle& self, const host::Award* award) {
    previous(self, award);
    Game& game = self.game;
    if (award && award->type >= 0) game.BannerManager->BannerFont = Cat(game.Stage->GetSymbolName(*award->type), "WinText");
}

// A wild anywhere in the award; otherwise the last multiplying symbol says split or triple.
WildsPresent SplitOrTriple(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    WildsPresent found;
    for (const host::Cell& cell : award.involved) {
        const int* const symbol = FindCell(game.Utility().VisibleSymbols, cell.reel + 1, cell.segment + 1);
        if (!symbol) continue;
        if (stage.CheckSymbolAttr(*symbol, "Wild")) {
            found.wild = true;
        } else if (stage.GetWildMultiple(stage.GetBasicSymbolType(*symbol)) > 1) {
            if (stage.CheckSymbolAttr(*symbol, "Split")) found.split = true, found.triple = false;
            if (stage.CheckSymbolAttr(*symbol, "Triple")) found.split = false, found.triple = true;
        }
    }
    return found;
}

void NoOverlay(WinCycle&, int, int) {}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(StartOnWinCycleLayer);
    winCycle.OnStateEnd.Wrap(EndOnWinCycleLayer);
    winCycle.SkipAward = WithoutCells;
    winCycle.CycleWinBanner.Wrap(SymbolFont);
    winCycle.AreWildsPresent = SplitOrTriple;
    winCycle.DrawBackgroundOverlay = NoOverlay;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM191
