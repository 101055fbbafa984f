// The main win cycle draws its winners on a layer of their own, passes over awards without cells, writes the win banner's
// count in the winning symbol's font and draws no overlay behind winners; its wild test hands the framework no triple flag,
// so a triple symbol's wilds get the double box. After the reward picks, a first award that pays nothing gives way to the
// next. The bonus stage's copy keeps the framework's members.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "core/Maybe.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

// The layer that winning symbols animate on outside the win cycle.
struct AnimationLayer : Extension<WinCycle> {
    Maybe<int> _animationLayer;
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

// The main win cycle's own start and end; the bonus stage's copy keeps the framework's. Neither resets the zoom or the blend,
// rewinds the celebration, shows the symbols again at the end or follows the monetary format's toggle.
void StartOnWinCycleLayer(Previous<&State::OnStateStart> previous, State& state, State* from) {
    Game& game = state.game;
    if (game.StageName() != "Main") return previous(state, from);
    WinCycle& self = state.As<WinCycle>();
    const double now = game.Now();
    self.startTime = self.animateStartTime = now;
    // Autoplay paces itself from the end of this cycle's roll-up, not an earlier one's.
    self.rollupEndTime = -1;
    if (self.ShouldDoContinuousAnimation()) game.VisibleSymbolAttr->HideAllAnimatedWinningSymbols();
    self.Ext<AnimationLayer>()._animationLayer = game.Layer("SymbolAnimation");
    game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("SymbolAnimation_WinCycle"));
    const host::Award* const award = game.CurrentAward();
    self.MarkWinningSegments(award);
    if (!award) return;
    self.CycleWinBanner(award);
    PassOverUnpaidAward(game, self);
}

void EndOnWinCycleLayer(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    Game& game = state.game;
    if (game.StageName() != "Main") return previous(state, next);
    WinCycle& self = state.As<WinCycle>();
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    self.MarkWinningSegments(nullptr);
    if (std::optional<int>& layer = self.Ext<AnimationLayer>()._animationLayer)
        game.LYT.Set("LAYERS.SymbolAnimation", *std::exchange(layer, std::nullopt));
    BoardOf(game).inPostBonusRollup = false;
}

bool WithoutCells(WinCycle&, const host::Award& award) {
    return award.involved.empty();
}

void SymbolFont(Previous<&WinCycle::CycleWinBanner> previous, WinCycle& self, const host::Award* award) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self, award);
    game.BannerManager->SetWinBanner(award);
    if (award && award->type >= 0) game.BannerManager->BannerFont = Cat(game.Stage->GetSymbolName(*award->type), "WinText");
}

// A wild anywhere in the award; otherwise the last multiplying symbol that is split or triple sets the split flag. The
// triple flag stays clear.
WildsPresent SplitCode(Previous<&WinCycle::AreWildsPresent> previous, WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self, award);
    GameStage& stage = *game.Stage;
    WildsPresent found;
    for (const host::Cell& cell : award.involved) {
        const int* const symbol = FindCell(game.Utility().VisibleSymbols, cell.reel + 1, cell.segment + 1);
        if (!symbol) continue;
        if (stage.CheckSymbolAttr(*symbol, "Wild")) {
            found.wild = true;
        } else if (stage.GetWildMultiple(stage.GetBasicSymbolType(*symbol)) > 1) {
            if (stage.CheckSymbolAttr(*symbol, "Split") || stage.CheckSymbolAttr(*symbol, "Triple")) found.split = true;
        }
    }
    return found;
}

void NoOverlay(Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
    if (self.game.StageName() != "Main") previous(self, reel, segment);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(StartOnWinCycleLayer);
    winCycle.OnStateEnd.Wrap(EndOnWinCycleLayer);
    winCycle.SkipAward = WithoutCells;
    winCycle.CycleWinBanner.Wrap(SymbolFont);
    winCycle.AreWildsPresent.Wrap(SplitCode);
    winCycle.DrawBackgroundOverlay.Wrap(NoOverlay);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM191
