// A game of the older base whose winning super symbols pan: once the animate state has played, a winning super symbol that
// the window cuts slides into view in the "pan" state, while the win rolls up, before the win cycle shows the awards.
#include "common/Game.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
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

// Its super symbols whose indicator lies above the window draw at rest too.
void DrawArt(Game& game, int reel, int row, const SuperSymbolInfo& info) {
    game.Symbol->Ext<SuperDraw>().Draw(reel, row, info.name, info.size);
}

void DrawAboveSymbols(StageUtility& self) {
    DrawSuperSymbolsAbove(self, DrawArt);
}

// The win rolls up while the art pans, as it would in the win cycle.
bool RollsUpInto(Previous<&Animate::RollsUpInto> previous, Animate& self, State* next) {
    return (next && next->Name == "pan") || previous(self, next);
}

void Load(Game& game) {
    AddPanState(game, WinCycle);
    Animate& animate = *game.MainStates.animate;
    animate.GetNextState.Wrap(GetNextState);
    animate.RollsUpInto.Wrap(RollsUpInto);
    game.MainUtility->DrawAboveSymbols = DrawAboveSymbols;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
