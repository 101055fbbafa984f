// The reel library on independent reels: a symbol is addressed by its independent reel and the segment within it, drawn at
// its display cell and clipped to that cell alone, and its animations are clipped to the cell too. A stage of whole reels
// keeps the library as it was.
#include "common/Library/Reel.h"

#include "common/Library/Settings.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

IndependentReel& Earlier(Reel& reel) {
    return reel.Ext<IndependentReel>();
}

// Kept inside DrawSymbol, which runs at every cell.
[[gnu::always_inline]] inline DisplayCell Place(Reel& self, IndependentReel& earlier, int reel, int segment) {
    Game& game = self.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const DisplayCell cell = spinner.GetDispReelAndSegment(reel, segment);
    const Settings& settings = ActiveSettings(game);
    const double top = settings.Cell(cell.reel, cell.segment - segment + 1).y;
    earlier.window = {top, top + spinner.NumSegmentsPerIndReel * settings.symbolHeight};
    return cell;
}

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    IndependentReel& earlier = Earlier(self);
    if (!IsIndependentStage(self.game)) return earlier.independent_DrawSymbol(symbol, reel, segment, x, y, symbolOffset, noClip);
    const DisplayCell cell = Place(self, earlier, reel, segment);
    return earlier.independent_DrawSymbol(symbol, cell.reel, cell.segment, x, y, symbolOffset, noClip);
}

YWindow GetYWindow(Reel& self, int reel) {
    if (!IsIndependentStage(self.game)) return Earlier(self).independent_GetYWindow(reel);
    return Earlier(self).window;
}

bool ShouldDrawOversizedAboveBelow(Reel& self) {
    return !IsIndependentStage(self.game) && Earlier(self).independent_ShouldDrawOversizedAboveBelow();
}

std::pair<int, int> GetTopAndBottomSegment(Reel& self, const Column& visible) {
    if (!IsIndependentStage(self.game)) return Earlier(self).independent_GetTopAndBottomSegment(visible);
    return {1, IndependentSpinnerOf(self.game).NumSegmentsPerIndReel};
}

WindowCell SymbolPositionAdjustments(Reel& self, int reel, int segment) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return {1, reel, segment};
    const DisplayCell cell = IndependentSpinnerOf(game).GetDispReelAndSegment(reel, segment);
    return {cell.segment - segment + 1, cell.reel, cell.segment};
}

int GetSegCount(Reel& self, int reel, int segment) {
    if (!IsIndependentStage(self.game)) return Earlier(self).independent_GetSegCount(reel, segment);
    return segment;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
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
    reel.SymbolPositionAdjustments = SymbolPositionAdjustments;
    reel.GetSegCount = GetSegCount;
}

const Module module{"Library/Reel", Load};

}  // namespace

DisplayCell PlaceOnDisplay(Reel& reel, int independentReel, int segment) {
    return Place(reel, Earlier(reel), independentReel, segment);
}

bool DrawsByDisplayCell(const Reel& reel) {
    return reel.DrawSymbol.Is(&DrawSymbol) && !reel.DrawSymbol.probe;
}
}  // namespace rw
