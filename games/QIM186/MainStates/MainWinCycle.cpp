// The win cycle animates every winning symbol with its own movie for the whole cycle, with no dimming and no win boxes; a
// retrigger in the free spins brings the awarded banner forward once.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"

namespace rw {

// The award is ignored: the marked cells of all the act's awards animate together, as the parse
// left them in AnimateMatrix. Both indexes count from 1.
void AnimateMarkedCells(WinCycle& self, const host::Award*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // Read from the main win cycle, not from `self`, so the return-from-bonus win cycle, which
    // also uses this function, follows the same setting.
    const bool hideStatics = game.MainStates.winCycle->HideStatics;
    for (int reel = 1; reel <= utility.AnimateMatrix.size(); ++reel)
        for (int segment = 1; segment <= utility.AnimateMatrix[reel].size(); ++segment) {
            if (!utility.AnimateMatrix[reel][segment]) continue;
            const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
            // Leaving before Hide matters: a cell without a movie keeps its static symbol instead
            // of going empty.
            if (!movie) continue;
            self.DrawSymbolMovieAtPosition(reel, segment, *movie, std::nullopt);
            if (hideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
        }
}

// Gives nothing for a cell that FindCell does not find in the visible grid, and AnimateMarkedCells
// then passes over it.
std::optional<std::string> SymbolMovie(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    return game.Stage->GetSymbolName(*symbol);
}

void PlayLoopingMovie(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    // The rewind is noted by movie name, not by cell. The name is copied into a string because the
    // view need not outlive this call.
    if (!self.game.Symbol->Animate(reel, segment, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt))
        self.MoviesToRewind.insert(std::string(movie));
}

namespace {

// The parent's step runs first and alone chooses the next state; this step only adds the flag
// afterwards.
Ref<State> MarkAllShown(State& self) {
    const Ref<State> next = self.Parent(QIM186WinCycleId).exec.Get()(self);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // The test is strict: with the timer at 10 and a CycleLength of 3, the flag is still unset at
    // 13 and is set on the first frame after it.
    if (game.Now() > utility.timer + self.As<WinCycle>().CycleLength) utility.allAwardsShown = true;
    return next;
}

// Free spins won again inside the free spins: the awarded banner shows until the strip moves on, and is skipped after.
void ShowRetriggerBanner(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    const std::optional<std::string>& next = game.CurrentAct().nextStageKey;
    // Free spins won from the main stage stop here, since the current stage is not yet "Bonus"; so
    // does an act that leads to no further stage.
    if (!next || game.StageName() != "Bonus" || *next != "Bonus") return;
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("FGAwardedBanner", false);
    banners.EnableBanner("FGAwardedBanner", false);
}

bool Never(WinCycle&) {
    return false;
}

bool Always(WinCycle&) {
    return true;
}

void NoWinIndicator(WinCycle&, std::optional<int>, int, int, const host::Tint&, bool, bool) {}

void Load(Game& game) {
    // The derived state must take the slot before the reference below is bound. The hooks then
    // land on the derived state, and its parent keeps its own exec for MarkAllShown to call.
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, QIM186WinCycleId);
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.exec = MarkAllShown;
    winCycle.OnStateStart.Wrap(ShowRetriggerBanner);
    winCycle.DoContinuousAnimation = AnimateMarkedCells;
    winCycle.GetMovieForPosition = SymbolMovie;
    winCycle.DrawSymbolMovieAtPosition = PlayLoopingMovie;
    winCycle.ShouldDimNonWinningSymbols = Never;
    // Set on the derived state only: the return-from-bonus win cycle reads the earlier rule from
    // the parent behind this id.
    winCycle.ShouldDoContinuousAnimation = Always;
    winCycle.DrawWinIndicator = NoWinIndicator;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
