// In the free spins a resting cell shows the symbol that the reels show now, which the host may have placed or replaced
// after the attribute record named another.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string VisibleSprite(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (game.StageName() == "Main") return utility.SymbolAttr()[reel][segment].name;
    return game.Stage->GetSymbolName(utility.VisibleSymbols[reel][segment]);
}

void Load(Game& game) {
    game.MainUtility->DrawSymbols->GetSpriteForSegment = VisibleSprite;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
