// Returning from the bonus, the middle row of every reel animates, and a winning cell whose symbol has no movie of its own is
// drawn as its static on the symbol-animation layer instead of blinking.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

void OnStateStart(Previous<&WinCycle::OnStateStart> previous, WinCycle& self, State* last) {
    Grid<SymbolCell>& cells = self.game.Utility().SymbolAttr();
    for (List<SymbolCell>& reel : cells)
        if (SymbolCell* const middle = reel.Find(2)) {
            middle->show = true;
            middle->Ext<StepperCell>().animated = true;
        }
    previous(self, last);
}

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    if (std::optional<std::string> movie = previous(self, reel, segment)) return movie;
    Game& game = self.game;
    return game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
}

// Zoomed whenever the layout says so, one layer above the higher of the symbol movies and the bezel.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int> layer) {
    DrawReturnSymbolMovie(self, reel, segment, movie, layer, 1);
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(OnStateStart);
    state.GetMovieForPosition.Wrap(GetMovieForPosition);
    state.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
