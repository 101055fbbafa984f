// The family's start-up: the bonus symbol's looks on reels 3 and 4.
#include "families/QIM169/QIM169.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Ext<BonusLooks>() = {.BO2SymbolIndex = 11, .BO3SymbolIndex = 12};
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
