// During respins the reels draw the respin art of every symbol, "RT" before its name, spinning and at rest.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

std::string GetSpriteForSegment(Previous<&DrawSymbols::GetSpriteForSegment> previous, DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    if (!InRespin(game)) return previous(self, reel, segment);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol ? Cat("RT", game.Stage->GetSymbolName(*symbol)) : previous(self, reel, segment);
}

void RespinArt(Previous<&Reel::ModifySymbolInfo> previous, Reel& self, int symbol, SymbolDrawInfo& info) {
    previous(self, symbol, info);
    if (InRespin(self.game)) info.name = Cat("RT", info.name);
}

void Load(Game& game) {
    game.MainUtility->DrawSymbols->GetSpriteForSegment.Wrap(GetSpriteForSegment);
    game.Reel->ModifySymbolInfo.Wrap(RespinArt);
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
