// The reels' static drawing stacks oversized symbols so that the upper one of a run is in front of those below it, and
// draws the top one whole while it moves up at the start of a spin; a cut's top is not rounded. The cash values of the rows
// above and below the window go on their own layer too. No earlier layer's symbol-info edit stays in force.
#include "common/Library/Reel.h"

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "common/Library/SymbolPlacement.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw::QIM243 {

bool VisibleOversized(Game& game, int reel, int segment) {
    const int symbol = VisibleSymbolAt(game, reel, segment);
    return symbol >= 0 && game.Symbol->Attr(symbol, "Oversized");
}

int OversizedBelow(Game& game, int reel, int segment) {
    int count = 0;
    while (VisibleOversized(game, reel, segment + 1 + count)) ++count;
    return count;
}

int OversizedAbove(Game& game, int reel, int segment) {
    int count = 0;
    while (segment - 1 - count >= 1 && VisibleOversized(game, reel, segment - 1 - count)) ++count;
    return count;
}

CellSymbol GetSymbolName(Game& game, int reel, int segment) {
    const int index = VisibleSymbolAt(game, reel, segment);
    return {index >= 0 ? game.Stage->GetSymbolName(index) : std::string(), index};
}

namespace {

// Where the top oversized symbol of a reel was drawn in the frame before, while the reel starts down.
struct TopOversizedY {
    std::map<int, double> posy;
};

// The layout's own y offset of the symbol's art, which the slide compares with.
double ArtOffsetY(Game& game, int symbol) {
    const Tree& entry = game.LYT.Find("SPRITE_PROPERTIES").At(game.Stage->GetSymbolName(symbol));
    return entry.IsTable() ? entry.Find("All").Number("yOffset", 0) : 0;
}

void StackOversized(Reel& self, int symbol, int reel, int segment, double y, double symbolOffset, OversizedPlacement& placement) {
    Game& game = self.game;
    const SpinRecord* record = game.SpinnerState.Has(reel) ? game.SpinnerState[reel].get() : nullptr;
    if (record && game.Symbol->Attr(symbol, "Oversized") && record->direction == "Down" &&
        record->advances == record->currentAdvanceCount && segment == 1 && symbolOffset == 0) {
        std::map<int, double>& posy = self.Ext<TopOversizedY>().posy;
        const auto before = posy.find(reel);
        const bool movingUp = before != posy.end() && before->second > y;
        posy[reel] = y;
        if (movingUp && y < self.GetYWindow(reel).top + ArtOffsetY(game, symbol)) placement.whole = true;
    }
    if (!VisibleOversized(game, reel, segment)) return;
    const int above = symbolOffset == -1 ? game.Stage->GetSegmentCount(reel) : OversizedBelow(game, reel, segment);
    placement.layer = game.Layer("OversizedStatic") + above;
}

// A reel movie of an oversized symbol goes above those of the oversized symbols below it.
bool AnimateInFront(Previous<&Reel::AnimateSymbol> previous, Reel& self, int reel, int segment, std::string_view movie, double x,
                    double y) {
    Game& game = self.game;
    if (!VisibleOversized(game, reel, segment)) return previous(self, reel, segment, movie, x, y);
    const ScopedValue raised(game.LYT, "LAYERS.SymbolAnimation", Tree(game.Layer("SymbolAnimation") + OversizedBelow(game, reel, segment)));
    return previous(self, reel, segment, movie, x, y);
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.RoundSourceTop = false;
    reel.Ext<SymbolPlacementStep>().AdjustSymbolPlacement = StackOversized;
    reel.AnimateSymbol.Wrap(AnimateInFront);
    reel.Ext<ScatterTallexReelValues>().edgeRowsOnScatterNumber = true;
    reel.ModifySymbolInfo.Clear();
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM243
