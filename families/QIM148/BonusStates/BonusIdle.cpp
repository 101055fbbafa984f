// The free games' idle shows every symbol again, undoing the cells that the expansion hid.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Library/VisibleSymbolAttr.h"

namespace rw {
namespace {

void ShowEverySymbol(State& self, State*) {
    self.game.VisibleSymbolAttr->ShowAll();
}

void Load(Game& game) {
    if (const Ref<State> idle = game.BonusStates.Find("idle")) idle->OnStateStart = ShowEverySymbol;
}

const Module module{"BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
