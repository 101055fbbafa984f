// The older web canvas's win cycle, on the current canvas's exit: a press in a tumbling act that leads to no other stage
// explodes its winners; the interface comes back at the end of a roll-up outside tumbling only; and leaving the win cycle of
// the spin's last act (in a tumbling game the one before it, whose successor only explodes) posts the bet played and asks
// the host whether to prompt for a rating, a prompt that opens on a later frame of a win cycle without roll-up and without
// level-up.
#include <utility>

#include "archive/MainStates/OlderWinCycle.h"
#include "archive/Platform/Canvas/OlderCanvas.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool& RateMyApp(Game& game) {
    return game.MainStates.winCycle->Ext<OlderCanvasWinCycle>().RateMyApp;
}

std::optional<std::string> Explode(WinCycle& self) {
    return ExplodeTumble(self);
}

// Called once no roll-up runs.
std::string HandleLevelUp(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    if (!game.Utility().tumbling) game.UI_ACTIVE = true;
    if (MeterAdvanced(game.MetaGame->Game) || MeterAdvanced(game.MetaGame->Player)) {
        StopLoopSound(self);
        return "levelUp";
    }
    if (std::exchange(RateMyApp(game), false)) game.Slot->RateMyApp();
    return std::string(next);
}

bool EndsSpin(Game& game) {
    const auto found = game.GameResults.find("Main");
    if (found == game.GameResults.end()) return false;
    const int last = found->second.acts.size() - (game.MainUtility->tumbling ? 1 : 0);
    return game.MainUtility->CurrentAct == last;
}

Ref<State> NoteAct(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    self.Ext<OlderCanvasWinCycle>().endsSpin = game.StageName() == "Main" && EndsSpin(game);
    return previous(self, name);
}

void OnWinCycleLeft(State& self, std::string_view) {
    Game& game = self.game;
    if (!self.Ext<OlderCanvasWinCycle>().endsSpin) return;
    game.Slot->ImplicitShare(game.Stage->GetBet(), "Main");
    RateMyApp(game) = game.Slot->ShouldWeRate();
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->FinishActAlternativeCheck = TumbleExplodes;
    winCycle->FinishActAlternative = Explode;
    winCycle->HandleLevelUp = HandleLevelUp;
    winCycle->Ext<CanvasWinCycle>().OnWinCycleLeft = OnWinCycleLeft;
    winCycle->DeriveNextState.Wrap(NoteAct);
}

const Module module{"Platform/Canvas/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
