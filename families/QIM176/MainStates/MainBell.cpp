// The bell shows every cell and hides nothing: the statics stay under the undimmed bonus symbols.
#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void ShowEveryCell(State& self, State*) {
    self.game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
}

void Load(Game& game) {
    game.MainStates.bell->OnStateStart = ShowEveryCell;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
