// Pick symbols play their smart landing movies wherever they land.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"

namespace rw::QIM184 {
namespace {

bool PickSymbolSmart(SmartAnimation& self, int symbol) {
    return self.game.Symbol->Attr(symbol, "Pick");
}

void Load(Game& game) {
    game.Reel->DrawSmartAnimation->CustomCheck = PickSymbolSmart;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM184
