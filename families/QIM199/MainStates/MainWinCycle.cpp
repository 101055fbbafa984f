// The win cycle of a pick act leads into the pick once its roll-up has ended and every award has been shown; it swaps the
// left message on every act, and plays scatter movies on the "BO" symbols of scatter wins.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {

// The scatter movie of a cell, where the act has a scatter reward and is no pick act; none where the earlier rule decides.
std::optional<std::string> ScatterMovieAt(Game& game, int reel, int segment) {
    const host::Act* const act = game.FindCurrentAct();
    if (!act || IsPickAct(*act)) return std::nullopt;
    bool scatter = false;
    for (const host::Award& award : act->awards) scatter = scatter || (award.paylines.empty() && award.win != 0);
    if (!scatter) return std::nullopt;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol || *symbol < 0) return std::nullopt;
    const std::string name = game.Stage->GetSymbolName(*symbol);
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    if (!winCycle) return std::nullopt;
    ScatterMovies& movies = winCycle->Ext<ScatterMovies>();
    if (!movies.CheckScatterSymbol(name)) return std::nullopt;
    return movies.GetScatterMovie(name);
}

bool PickPending(Game& game) {
    return !game.InBonus() && IsPickActNow(game) && !PickOf(game).pickOver && !game.MainUtility->returnFromBonus;
}

namespace {

bool CheckScatterSymbol(State&, std::string_view name) {
    return name.starts_with("BO");
}

std::string GetScatterMovie(State&, std::string_view name) {
    return Cat(name, "Scatter");
}

// A spin press slams the roll-up; the pick starts once the roll-up has ended with every award shown.
bool PickExitReady(WinCycle& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    StageUtility& utility = game.Utility();
    if (rollup.IsRollingUp() && game.Platform->Input->SpinPressed()) {
        rollup.Slam();
        utility.allAwardsShown = true;
    }
    return utility.allAwardsShown && !rollup.IsRollingUp();
}

// Until then none of the platform's exits, which would finish the act and lose the pick, is taken; then the platform's exit
// passes the pick's name on, after its pay-table request and its publisher's hooks.
Ref<State> EnterPick(Previous<&WinCycle::SubDeriveNextState> previous, WinCycle& self, std::string_view name) {
    Game& game = self.game;
    if (!PickPending(game) || name != self.Name) return previous(self, name);
    if (PickExitReady(self)) return previous(self, "pickIntro");
    return game.SlotState->DeriveNextState(self, self.Name);
}

bool SwapEveryAct(WinCycle&) {
    return true;
}

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    if (std::optional<std::string> movie = ScatterMovieAt(self.game, reel, segment)) return movie;
    return previous(self, reel, segment);
}

void Load(Game& game) {
    // A copy of the win cycle as the earlier layers left it, which stays reachable for later layers.
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, "QIM199.winCycle");
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.SubDeriveNextState.Wrap(EnterPick);
    winCycle.ShouldSwapLeftMessage = SwapEveryAct;
    winCycle.GetMovieForPosition.Wrap(GetMovieForPosition);
    ScatterMovies& movies = winCycle.Ext<ScatterMovies>();
    movies.CheckScatterSymbol = CheckScatterSymbol;
    movies.GetScatterMovie = GetScatterMovie;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace

std::string PickWinCycleExit(WinCycle& self) {
    return PickExitReady(self) ? "pickIntro" : self.Name;
}
}  // namespace rw::QIM199
