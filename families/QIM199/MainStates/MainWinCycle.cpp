// The win cycle's frame is the family's own: the common steps, with the left message swapped on every act and an exit of its
// own, into the pick for a pick act and to the act's finish for any other. It plays scatter movies on the "BO" symbols of
// scatter wins.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM199/QIM199.h"
#include "host/Host.h"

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

// Where the frame leaves once no roll-up runs and every award is shown or the spin button is pressed: a pick act into its
// pick, any other act to what its finish answers, as the player's where autoplay or the bonus goes on by itself. Autoplay
// in the main game is left to the platform's exit, which counts its spins down (else they would never run out).
std::string Exit(WinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (game.RollupPlayer->IsRollingUp() || !(utility.allAwardsShown || game.Platform->Input->SpinPressed())) return self.Name;
    if (PickPending(game)) return "pickIntro";
    const bool autoplay = game.Autoplay->SpinsRemaining > 0;
    if (autoplay && !game.InBonus()) return self.Name;
    return (*utility.finishAct)(autoplay || game.StageName() == "Bonus");
}

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    self.zoomScale.reset();
    (*utility.CommonRender)();
    rollup.Update();
    const double now = game.Now();
    if (!rollup.IsRollingUp() && self.rollupEndTime == -1) self.rollupEndTime = now;

    if (host::Award* award = game.CurrentAward()) {
        if (now > utility.timer + self.CycleLength) {
            award = (*self.CycleAward)(self);
            if (award) game.SystemText->Update->ShowWin(*award, utility.CurrentLine, self.GetAwardColor(*award));
        }
        if (award) self.DrawAward(*award);
    } else {
        utility.allAwardsShown = true;
    }

    SwapMessageAndCelebrate(self, now, false);

    const std::string next = Exit(self);
    // An exit that has begun the next spin keeps the controls off through it: a bet changed in the wait would reach the host
    // after the meter took the old bet.
    const bool spinBegun = next == "wait" || next == "spin";
    if (!spinBegun && !rollup.IsRollingUp() && !game.TransitionPlaying && game.Platform && game.Platform->Input && self.ActEndsRound())
        game.Platform->Input->Enable(true);
    return self.SubDeriveNextState(next);
}

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    if (std::optional<std::string> movie = ScatterMovieAt(self.game, reel, segment)) return movie;
    return previous(self, reel, segment);
}

void Load(Game& game) {
    // A copy of the win cycle as the earlier layers left it, which stays reachable for later layers.
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, "QIM199.winCycle");
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.exec = Frame;
    winCycle.SubDeriveNextState.Wrap(EnterPick);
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
