// The older independent spinner is the shared one, with the older reels' rules: every cell starts at the layout's own
// speed, and only a cell that still moves holds the end of the spin, so a disabled cell that has not landed does not. The
// older drawer's independent-cell wrapper places each cell at its display cell by the spinner's numbering.
#include "archive/Library/Reel.h"
#include "common/Library/IndependentSpinner.h"

namespace rw {
namespace {

double GetSpeed(IndependentStart& self) {
    return LayoutSpeed(self.game);
}

void Load(Game& game) {
    MakeIndependentSpinner(game);
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    spinner.start().GetSpeed = GetSpeed;
    spinner.disabledCellsHold = false;
    game.Reel->SymbolPositionAdjustments = IndependentCellPosition;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
