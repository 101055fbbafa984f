// The win cycle's end undoes only the roll-up, the winning marks and its money-format handler: the symbol movies stay on the
// win cycle's layer until the layout is loaded again, the symbols that it hid stay hidden until the next bet shows them, and
// its zoom is cleared when it next starts.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

void LeanEnd(WinCycle& self, State*) {
    Game& game = self.game;
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    self.MarkWinningSegments(nullptr);
    game.Event->Unregister("ToggleMonetaryFormat", game.MainStates.winCycle->UpdateWinTextFormat.Get());
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateEnd = LeanEnd;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
