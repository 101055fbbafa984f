// The win cycle of a pick act holds credit synchronisation back and, when it is left, leads into the pick; royal symbols
// animate with their "RS" movies.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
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

// "Royal" symbols animate with their "RS" movies, in and out of respins. Wrapped with the win cycle, after every layer's
// animate module, so that this wrap is the outermost.
bool DrawRoyalMovie(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
                    std::optional<int> layer) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && *symbol >= 0 && game.Symbol->Attr(*symbol, "Royal")) return previous(self, reel, segment, Cat(name, "RS"), layer);
    return previous(self, reel, segment, name, layer);
}

void Load(Game& game) {
    game.MainStates.animate->DrawSymbolMovieAtPosition.Wrap(DrawRoyalMovie);
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition.Wrap(GetMovieForPosition);
    winCycle.OnStateStart.Wrap(HoldCredits);
    winCycle.SubDeriveNextState.Wrap(EnterPick);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM188
