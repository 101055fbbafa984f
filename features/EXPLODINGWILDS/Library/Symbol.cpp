// Keeps the symbol movie drawer as it stands now, for the block movies.
#include "common/Game.h"
#include "features/EXPLODINGWILDS/ExplodingWilds.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Symbol->Ext<ExplodingWildsSymbol>().ExplodingWildsAnimate = game.Symbol->Animate;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
