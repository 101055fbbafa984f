// Award parsing with paired super symbols: a spin that goes to the win cycle or the pre-show has its winning super symbols
// broken up at once, and the burst state after the spin starts the roll-up where it bursts them.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const std::string next = previous(self, awards);
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (!supers.On() || next == "bell" || next == "animate" || !game.LYT.IsSet("SUPERSYMBOLS.SINGLES_IN_WINCYCLE")) return next;
    // An earlier break-up of this act is undone first, so that one level of saved cells stands for it.
    if (HasBreakUp(game)) supers.RevertSuperSymbols();
    BurstOf(game).ReplacedSS = supers.ReplaceSuperSymbols(next == "winCycle" || next == "preShow").locations;
    return next;
}

void HandleWinCycle(ParseAwards& self, ParseAwards::Awards& awards) {
    if (!BurstOf(self.game).ReplacedSS.empty()) return;
    self.game.Print("Not enough to animate");
    self.EnterWinCycle(awards);
}

void HandlePreShow(Previous<&ParseAwards::HandlePreShow> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    self.game.Symbol->RewindAllSymbolAnimation("", "");
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.HandleWinCycle = HandleWinCycle;
    parse.HandlePreShow.Wrap(HandlePreShow);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
