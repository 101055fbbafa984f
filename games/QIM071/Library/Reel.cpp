// The reels draw every symbol under the stage's name for it at each draw, not the name cached at its first: spinning
// collection symbols show their tier.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw::QIM071 {
namespace {

void NameOfTheStage(Reel& self, int symbol, SymbolDrawInfo& info) {
    if (symbol >= 0) info.name = self.game.Stage->GetSymbolName(symbol);
}

void Load(Game& game) {
    game.Reel->SetModifySymbolInfo(NameOfTheStage);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM071
