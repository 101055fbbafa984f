// The reel library on independent reels: a symbol is addressed by its independent reel and the segment within it, drawn at
// its display cell and clipped to that cell alone, and its animations are clipped to the cell too. A stage of whole reels
// keeps the library as it was.
#include "common/Library/IndependentSpinner.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

IndependentReel& Earlier(Reel& reel) {
    return reel.Ext<IndependentReel>();
}

// The spinner when the stage in play spins its cells alone, else null: known for the length of an update, asked otherwise.
IndependentSpinner* CellSpinner(Reel& self, IndependentReel& earlier) {
    if (earlier.updating) return earlier.updating;
    return IsIndependentStage(self.game) ? &IndependentSpinnerOf(self.game) : nullptr;
}

bool OnCells(Reel& self, IndependentReel& earlier) {
    return earlier.updating || IsIndependentStage(self.game);
}

void Clip(Reel& self, IndependentReel& earlier, const IndependentSpinner& spinner, DisplayCell first) {
    ClipToIndependentReel(earlier, ActiveSettings(self.game), spinner, first);
}

// A cell of an independent reel placed on its display cell, its window set to that cell's.
DisplayCell Place(Reel& self, IndependentReel& earlier, IndependentSpinner& spinner, int reel, int segment) {
    const DisplayCell cell = spinner.GetDispReelAndSegment(reel, segment);
    Clip(self, earlier, spinner, {cell.reel, cell.segment - segment + 1});
    return cell;
}

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    IndependentReel& earlier = Earlier(self);
    IndependentSpinner* const spinner = CellSpinner(self, earlier);
    if (!spinner) return earlier.independent_DrawSymbol(symbol, reel, segment, x, y, symbolOffset, noClip);
    const DisplayCell cell = Place(self, earlier, *spinner, reel, segment);
    return earlier.independent_DrawSymbol(symbol, cell.reel, cell.segment, x, y, symbolOffset, noClip);
}

YWindow GetYWindow(Reel& self, int reel) {
    IndependentReel& earlier = Earlier(self);
    return OnCells(self, earlier) ? earlier.window : earlier.independent_GetYWindow(reel);
}

bool ShouldDrawOversizedAboveBelow(Reel& self) {
    IndependentReel& earlier = Earlier(self);
    return !OnCells(self, earlier) && earlier.independent_ShouldDrawOversizedAboveBelow();
}

std::pair<int, int> GetTopAndBottomSegment(Reel& self, const Column& visible) {
    IndependentReel& earlier = Earlier(self);
    const IndependentSpinner* const spinner = CellSpinner(self, earlier);
    return spinner ? std::pair(1, spinner->NumSegmentsPerIndReel) : earlier.independent_GetTopAndBottomSegment(visible);
}

int GetSegCount(Reel& self, int reel, int segment) {
    IndependentReel& earlier = Earlier(self);
    return OnCells(self, earlier) ? segment : earlier.independent_GetSegCount(reel, segment);
}

}  // namespace

WindowCell IndependentCellPosition(Reel& self, int reel, int segment) {
    IndependentSpinner* const spinner = CellSpinner(self, Earlier(self));
    if (!spinner) return {1, reel, segment};
    const DisplayCell cell = spinner->GetDispReelAndSegment(reel, segment);
    return {cell.segment - segment + 1, cell.reel, cell.segment};
}

void InstallIndependentReel(Reel& reel) {
    IndependentReel& earlier = Earlier(reel);
    earlier.independent_DrawSymbol = reel.DrawSymbol.Get();
    earlier.independent_ShouldDrawOversizedAboveBelow = reel.ShouldDrawOversizedAboveBelow.Get();
    earlier.independent_GetYWindow = reel.GetYWindow.Get();
    earlier.independent_GetTopAndBottomSegment = reel.GetTopAndBottomSegment.Get();
    earlier.independent_GetSegCount = reel.GetSegCount.Get();
    reel.DrawSymbol = DrawSymbol;
    reel.SetYWindowGetter(GetYWindow);
    reel.ShouldDrawOversizedAboveBelow = ShouldDrawOversizedAboveBelow;
    reel.GetTopAndBottomSegment = GetTopAndBottomSegment;
    reel.SymbolPositionAdjustments = IndependentCellPosition;
    reel.GetSegCount = GetSegCount;
}

DisplayCell PlaceOnDisplay(Reel& reel, int independentReel, int segment) {
    IndependentReel& earlier = Earlier(reel);
    return Place(reel, earlier, earlier.updating ? *earlier.updating : IndependentSpinnerOf(reel.game), independentReel, segment);
}

void ClipToIndependentReel(Reel& reel, const IndependentSpinner& spinner, DisplayCell first) {
    Clip(reel, Earlier(reel), spinner, first);
}

void ClipToIndependentReel(IndependentReel& earlier, const Settings& settings, const IndependentSpinner& spinner, DisplayCell first) {
    const double top = settings.Cell(first.reel, first.segment).y;
    earlier.window = {top, top + spinner.NumSegmentsPerIndReel * settings.symbolHeight};
}

bool DrawsByDisplayCell(const Reel& reel) {
    return reel.DrawSymbol.IsPlain(&DrawSymbol);
}

DisplayReelCells::DisplayReelCells(Reel& reel, int displayReel) : reel_(reel), earlier_(Earlier(reel)), displayReel_(displayReel) {
    if (!earlier_.updating || !DrawsStandardReels(reel) || !DrawsByDisplayCell(reel) ||
        !IsStandardDrawer(earlier_.independent_DrawSymbol) || !NumbersDownEachReel(*earlier_.updating))
        return;
    cells_.emplace(reel, displayReel, ColumnCells::Straight{});
    placedWindow_ = reel.GetYWindow.IsPlain(&GetYWindow);
    // While updating, both answer without asking anything.
    if (reel.GetTopAndBottomSegment.IsPlain(&GetTopAndBottomSegment) &&
        reel.ShouldDrawOversizedAboveBelow.IsPlain(&ShouldDrawOversizedAboveBelow))
        cells_->KnowEdges(earlier_.updating->NumSegmentsPerIndReel);
}

// DrawSymbol would place each symbol of the cell: its segments lie one under another from the first's display cell, which
// the update's numbering holds.
void DisplayReelCells::Draw(SpinRecord& cell, Column& visible, Column& above, Column& below) {
    if (!cells_ || cell.isDisabled) return reel_.Draw(cell, visible, above, below);
    IndependentSpinner& spinner = *earlier_.updating;
    const DisplayCell* const known = spinner.updateCells.Find(cell.reelIndex);
    const DisplayCell first = known ? *known : Place(reel_, earlier_, spinner, cell.reelIndex, 1);
    if (known) Clip(reel_, earlier_, spinner, first);
    if (first.reel != displayReel_) return reel_.Draw(cell, visible, above, below);
    cells_->Place(first.segment, placedWindow_ ? std::optional(earlier_.window) : std::nullopt);
    cells_->DrawReel(cell, visible, above, below);
}
}  // namespace rw
