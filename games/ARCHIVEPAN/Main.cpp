// A game of the older base whose winning super symbols pan: once the animate state has played, a winning super symbol that
// the window cuts slides into view in the "pan" state before the win cycle shows the awards.
#include "common/Game.h"
#include "common/Library/SuperSymbols.h"
#include "common/MainStates/Animate.h"
#include "core/Module.h"

namespace rw {
namespace {

std::string WinCycle(Game&) {
    return "winCycle";
}

std::string GetNextState(Previous<&Animate::GetNextState> previous, Animate& self) {
    std::string next = previous(self);
    if (next == "winCycle" && Supers(self.game).AreAnySymbolsPanning()) return "pan";
    return next;
}

void Load(Game& game) {
    AddPanState(game, WinCycle);
    game.MainStates.animate->GetNextState.Wrap(GetNextState);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
