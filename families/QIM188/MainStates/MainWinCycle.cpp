// The win cycle of a pick act holds credit synchronisation back and, when it is left, leads into the pick.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM188 {

bool PickPending(Game& game) {
    return !game.InBonus() && IsPickAct(game, game.CurrentAct()) && !game.MainUtility->returnFromBonus;
}

namespace {

void HoldCredits(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    if (PickPending(self.game)) self.game.NOT_SYNC_CREDITS = true;
}

Ref<State> EnterPick(Previous<&WinCycle::SubDeriveNextState> previous, WinCycle& self, std::string_view name) {
    Game& game = self.game;
    const bool leaving = !self.ShouldTransitionStates || self.ShouldTransitionStates(name, false);
    if (leaving && PickPending(game)) return previous(self, "PickInit");
    return previous(self, name);
}

// During respins a cell other than the bonus symbol shows "<symbol>RS", a "Special" one "RS<symbol>" with "Wild" for every
// paying award.
std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (Respins(game).Inactive() || !symbol || *symbol < 0 || *symbol == game.Stage->GetBonusSymbol()) return movie;
    const std::string name = game.Stage->GetSymbolName(*symbol);
    if (!game.Symbol->Attr(*symbol, "Special")) return Cat(name, "RS");
    const host::Award* const award = game.CurrentAward();
    return Cat("RS", name, award && award->win == 0 ? "" : "Wild");
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition.Wrap(GetMovieForPosition);
    winCycle.OnStateStart.Wrap(HoldCredits);
    winCycle.SubDeriveNextState.Wrap(EnterPick);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM188
