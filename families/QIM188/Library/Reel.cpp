// During respins the spinning symbols show their respin art, the name followed by "RS".
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void RespinArt(Previous<&Reel::ModifySymbolInfo> previous, Reel& self, int symbol, SymbolDrawInfo& info) {
    previous(self, symbol, info);
    if (self.game.Ext<RespinGlobals>().InRespin) info.name = Cat(info.name, "RS");
}

void Load(Game& game) {
    game.Reel->ModifySymbolInfo.Wrap(RespinArt);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
