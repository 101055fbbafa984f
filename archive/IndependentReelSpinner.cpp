// The older independent spinner is the shared one, with the older reels' rules: every cell starts at the layout's own
// speed, and only a cell that still moves holds the end of the spin, so a disabled cell that has not landed does not. The
// older spin state goes on updating the spinner while it holds for the underscore's beat, so the records that a layout
// refresh rebuilds rest until the next start. Its module registers the bound spinner handlers, as the standard one's does.
// The older drawer's independent-cell wrapper places each cell at its display cell by the spinner's numbering.
#include "archive/Library/Reel.h"
#include "common/Library/IndependentSpinner.h"
#include "common/Library/SpinnerHandlers.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

double GetSpeed(IndependentStart& self) {
    return LayoutSpeed(self.game);
}

// A layout that came while the cells spun is taken once the last of them lands; one that came during a spin that ended
// before its cells landed is taken as they start again, as the older standard reels take theirs.
void SpinnerStart(Previous<&IndependentStart::SpinnerStart> previous, IndependentStart& self) {
    if (std::exchange(IndependentSpinnerOf(self.game).RefreshLayout, false)) self.OnFirstCall();
    previous(self);
}

// Across the rows a number past the window's cells would still give a display reel, below its last cell: it names no cell,
// as it names none down the reels.
DisplayCell GetDispReelAndSegment(Previous<&IndependentSpinner::GetDispReelAndSegment> previous, IndependentSpinner& self, int reel,
                                  int segment) {
    const DisplayCell cell = previous(self, reel, segment);
    const List<int>& shape = self.updateShape;
    const int segments = shape.Has(cell.reel) ? shape[cell.reel] : self.game.Stage->GetSegmentCount(cell.reel);
    if (cell.segment > segments) Fail("there is no independent reel {}: display reel {} has {} cells", reel, cell.reel, segments);
    return cell;
}

void Load(Game& game) {
    MakeIndependentSpinner(game);
    // Like the standard spinner's module, which loads after it: a handler bound before both is registered by each.
    RegisterBoundHandlers(game);
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    IndependentStart& start = spinner.start();
    start.GetSpeed = GetSpeed;
    start.SpinnerStart.Wrap(SpinnerStart);
    spinner.disabledCellsHold = false;
    spinner.rebuiltCellsRest = true;
    spinner.GetDispReelAndSegment.Wrap(GetDispReelAndSegment);
    game.Reel->SymbolPositionAdjustments = IndependentCellPosition;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
