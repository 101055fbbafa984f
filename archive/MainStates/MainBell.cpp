// The older bell shows every resting symbol while it rings and puts back, as it ends, the cells' visibility from before it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void OnStateStart(Bell& self, State*) {
    self.game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
}

void OnStateEnd(Bell& self, State*) {
    Game& game = self.game;
    game.Stage->StopSound("Bell");
    if (game.LYT.IsSet("SOUND.BELL_TERM")) game.Stage->PlaySound("BellTerm");
    game.VisibleSymbolAttr->PopAttribState(CellFieldOf<&SymbolCell::show>());
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.OnStateStart = OnStateStart;
    bell.OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
