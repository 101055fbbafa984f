// The bell keeps symbol 8 bright, whatever the symbols' attributes; a bonus symbol of another index dims.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int BrightSymbol = 8;

BrightCell SymbolShouldNotDim(Bell& self, int reel, int segment) {
    const int* const symbol = FindCell(self.game.Utility().VisibleSymbols, reel, segment);
    return symbol && *symbol == BrightSymbol;
}

void Load(Game& game) {
    game.MainStates.bell->SymbolShouldNotDim = SymbolShouldNotDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
