// Every stage swap takes back the last break-up of super symbols of the stage being entered.
#include "common/Library/Events.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

void SuperSwapStages(Game& game, const EventArgs&) {
    Supers(game).RevertSuperSymbols();
}

void Load(Game& game) {
    game.Event->Register("SwapStages:Main", SuperSwapStages);
    game.Event->Register("SwapStages:Bonus", SuperSwapStages);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
