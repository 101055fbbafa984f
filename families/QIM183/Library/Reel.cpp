// The mystery-reel family's symbol drawing: a mystery symbol stands three layers above its neighbours, and a reel that has
// stopped draws nothing of its own at a random wild's cell, where the random-wilds feature draws its wild.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/RANDOMWILDS/RandomWilds.h"

namespace rw {
namespace {

constexpr int MysteryRaise = 3;

int RaiseMystery(Previous<&Reel::StaticSymbolLayer> previous, Reel& self, int symbol) {
    const int layer = previous(self, symbol);
    return self.game.Stage->CheckSymbolAttr(symbol, "Replacement") ? layer + MysteryRaise : layer;
}

bool UnderRandomWild(Game& game, int reel, int segment) {
    const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
    if (!record || record->state != "Done") return false;
    for (const RandomWilds::Position& wild : game.Ext<RandomWilds>().wildPositions)
        if (wild.r == reel && wild.s == segment) return true;
    return false;
}

DrawnSymbol LeaveWildCells(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                           double symbolOffset) {
    if (symbolOffset == 0 && UnderRandomWild(self.game, reel, segment)) return {};
    return previous(self, symbol, reel, segment, x, y, symbolOffset);
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.StaticSymbolLayer.Wrap(RaiseMystery);
    reel.DrawSymbol.Wrap(LeaveWildCells);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
