// "reveal", after "spin" in both stages: every 0.7 s the next stored cell starts its reveal movie in one of four slots, its
// resting symbol fading out beneath; the cell turns wild as its movie ends. The award parsing that the spin put off runs
// when the last movie is done, so wins and their animations already see the wilds.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "families/QIM172/QIM172.h"

namespace rw {
namespace {

const List<host::Cell>& StoredCells(Game& game) {
    return *RandomWildsOf(game.Utility()).Transforms;
}

// A carrier without cells has nothing to reveal.
bool EntryCondition(WildRevealState& self, std::string_view) {
    const std::optional<List<host::Cell>>& cells = RandomWildsOf(self.game.Utility()).Transforms;
    return cells && !cells->empty();
}

bool MovieDone(Game& game, std::string_view movie) {
    return !game.Stage->MovieExists(movie) || game.Stage->MovieIsDone(movie);
}

void RewindMovies(Game& game) {
    for (int slot = 1; slot <= WildRevealState::NUM_MOVIES; ++slot) game.Stage->RewindMovie(RevealMovie(slot));
}

// A cell turns wild only as its own movie ends: one whose slot the fifth reveal after it takes over first stays as it was.
void StartNewReveal(WildRevealState& self) {
    Game& game = self.game;
    ++self.currentWild;
    self.currentMovieIndex = self.currentMovieIndex % WildRevealState::NUM_MOVIES + 1;
    const host::Cell& cell = StoredCells(game)[self.currentWild];
    self.reveals[self.currentMovieIndex - 1] = {.start = game.Now(), .reel = cell.reel, .segment = cell.segment};
    game.Stage->PlaySound("WD1Reveal");
    game.Stage->RewindMovie(RevealMovie(self.currentMovieIndex));
}

void DrawReveal(WildRevealState& self, int index) {
    Game& game = self.game;
    const WildRevealState::Slot& slot = self.reveals[index - 1];
    const int reel = slot.reel + 1, segment = slot.segment + 1;
    const double fade = 1 - (game.Now() - slot.start) / WildRevealState::transformDelay;
    if (std::optional<Grid<double>>& alpha = RandomWildControls(game).symbolAlpha) (*alpha)[reel][segment] = std::max(0.0, fade);
    const std::string movie = RevealMovie(index);
    game.Symbol->Animate(reel, segment, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    if (MovieDone(game, movie)) TurnWild(game, reel, segment);
}

// The spin has decided already: the award parsing that it left to this state, else the finish act's answer, the respin
// outro or idle.
std::string DetermineNextState(WildRevealState& self) {
    Game& game = self.game;
    const std::string next = self.GetNextState();
    if (next == "idle" && game.Autoplay) game.Autoplay->TimeOfLastSpin = game.Now();
    return next;
}

Ref<State> RevealFrame(WildRevealState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    for (int slot = 1; slot <= WildRevealState::NUM_MOVIES; ++slot)
        if (self.reveals[slot - 1].InUse()) self.drawReveal(slot);
    const int stored = StoredCells(game).size();
    const WildRevealState::Slot& latest = self.reveals[self.currentMovieIndex - 1];
    if (game.Now() - latest.start > WildRevealState::transformDelay && self.currentWild < stored) self.StartNewReveal();
    (*utility.DrawSymbols)();
    if (self.currentWild < stored || !MovieDone(game, RevealMovie(self.currentMovieIndex))) return self.DeriveNextState(self.Name);
    return self.DeriveNextState(self.DetermineNextState());
}

void OnStateStart(WildRevealState& self, State*) {
    Game& game = self.game;
    self.reveals.fill({});
    RewindMovies(game);
    Grid<double>& alpha = RandomWildControls(game).symbolAlpha.emplace();
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        List<double>& column = alpha.push_back({});
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) column.push_back(1);
    }
    self.currentWild = self.currentMovieIndex = 0;
    self.StartNewReveal();
}

// In the free games the revealed cells stay wild until the bonus ends or retriggers.
void OnStateEnd(WildRevealState& self, State*) {
    Game& game = self.game;
    if (game.InBonus())
        if (std::optional<Grid<bool>>& locked = RandomWildsOf(game.Utility()).LockedWilds)
            for (const host::Cell& cell : StoredCells(game))
                if (bool* const lock = FindCell(*locked, cell.reel + 1, cell.segment + 1)) *lock = true;
    RandomWildControls(game).symbolAlpha.reset();
    RewindMovies(game);
}

void Load(Game& game) {
    const Ref<WildRevealState> reveal = game.ShadowState->InsertAfter<WildRevealState>({"spin"}, BothStages, "reveal", RevealFrame);
    reveal->EntryCondition = EntryCondition;
    reveal->OnStateStart = OnStateStart;
    reveal->OnStateEnd = OnStateEnd;
    reveal->StartNewReveal = StartNewReveal;
    reveal->drawReveal = DrawReveal;
    reveal->DetermineNextState = DetermineNextState;
}

const Module module{"MainStates/MainReveal", Load};

}  // namespace
}  // namespace rw
