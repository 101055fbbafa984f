// After the level-up pop-ups the shown award's animation starts again from its beginning, and the zoom with it; a bonus
// symbol that animates throughout keeps its place.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void RestartAward(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.animateStartTime = game.Now();
    const host::Act* act = game.FindCurrentAct();
    const host::Award* award = act ? act->awards.Find(game.Utility().CurrentAward) : nullptr;
    if (award && !(winCycle.ContinuousBonusAnimation && game.Symbol->Attr(award->type, "Bonus")))
        for (const host::Cell& cell : award->involved)
            if (const std::optional<std::string> movie = winCycle.GetMovieForPosition(cell.reel + 1, cell.segment + 1))
                SymbolSurface(game).RewindMovie(*movie);
    previous(self, next);
}

void Load(Game& game) {
    game.MainStates["levelUp"]->OnStateEnd.Wrap(RestartAward);
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
