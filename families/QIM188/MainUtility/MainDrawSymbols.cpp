// During respins the symbols at rest show their respin art, the name followed by "RS".
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Library/Stage.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return "";
    const std::string name = game.Stage->GetSymbolName(*symbol);
    return game.Ext<RespinGlobals>().InRespin ? Cat(name, "RS") : name;
}

void Load(Game& game) {
    game.MainUtility->DrawSymbols->GetSpriteForSegment = GetSpriteForSegment;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
