// The older bell shows every resting symbol while it rings and puts back, as it ends, the cells' visibility from before it.
#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void OnStateStart(Bell& self, State*) {
    self.game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
}

void RestoreSymbols(Bell& self) {
    self.game.VisibleSymbolAttr->PopAttribState(CellFieldOf<&SymbolCell::show>());
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.OnStateStart = OnStateStart;
    bell.RestoreSymbols = RestoreSymbols;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
