// Resting symbols are drawn under the stage's name for them at every draw, so a change of tier shows on the stopped reels
// at once; the bonus copy of the drawing takes this.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw::QIM071 {
namespace {

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    return game.Stage->GetSymbolName(game.Utility().SymbolAttr()[reel][segment].index);
}

void Load(Game& game) {
    game.MainUtility->DrawSymbols->GetSpriteForSegment = GetSpriteForSegment;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw::QIM071
