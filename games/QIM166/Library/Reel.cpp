// A landed pick-bonus symbol on a smart reel animates as the bonus symbol does.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

bool PickBonusSmart(SmartAnimation& self, int symbol) {
    return self.game.Symbol->Attr(symbol, "PickBonus");
}

void Load(Game& game) {
    game.Reel->DrawSmartAnimation->CustomCheck = PickBonusSmart;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
