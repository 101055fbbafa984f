// The bell's end puts back the cells' visibility that its start saved, and sounds its terminator unless the layout says
// "FALSE" in so many letters.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void OnStateEnd(Bell& self, State*) {
    Game& game = self.game;
    game.Stage->StopSound("Bell");
    if (LayoutScenes(game).GetSceneString("SOUND", "BELL_TERM") != "FALSE") game.Stage->PlaySound("BellTerm");
    game.VisibleSymbolAttr->PopAttribState(CellFieldOf<&SymbolCell::show>());
}

void Load(Game& game) {
    game.MainStates.bell->OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
