// The older web canvas's win cycle, on the current canvas's exit: a press in a tumbling act that leads to no other stage
// explodes its winners; the interface comes back at the end of a roll-up outside tumbling only; and leaving the win cycle of
// the spin's last act (in a tumbling game the one before it, whose successor only explodes) posts the bet played and asks
// the host whether to prompt for a rating, a prompt that opens on a later frame of a win cycle without roll-up and without
// level-up.
#include "archive/MainStates/OlderWinCycle.h"
#include "archive/Platform/Mobile/OlderMobile.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Canvas/Canvas.h"

namespace rw {
namespace {

std::optional<std::string> Explode(WinCycle& self) {
    return ExplodeTumble(self);
}

void OnWinCycleLeft(State& self, std::string_view) {
    ShareAtTheSpinsEnd(self.As<WinCycle>());
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->FinishActAlternativeCheck = TumbleExplodes;
    winCycle->FinishActAlternative = Explode;
    winCycle->HandleLevelUp = OlderHandleLevelUp;
    winCycle->Ext<CanvasWinCycle>().OnWinCycleLeft = OnWinCycleLeft;
    NoteTheSpinsEndFrom(*winCycle);
}

const Module module{"Platform/Canvas/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
