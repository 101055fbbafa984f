// The older development platform's way out of the win cycle, on the current one's exit: a spin press, a downward swipe, a
// slam of a tumble's roll-up, a long hold on the gaffe menu or an autoplay spin finishes the act as the player's, or sends a
// tumbling act that leads to no other stage to its explosion. The press counts only while the main credits are more than
// the bet, in the bonus as well, whose free spins go on without one. The win box takes its size from the interface's where
// the layout has one.
#include "archive/MainStates/OlderWinCycle.h"
#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

bool ShouldTransitionStates(WinCycle& self, std::string_view name, bool downward) {
    Game& game = self.game;
    if (name != "winCycle" && name != "invalid") return false;
    if (game.Autoplay->SpinsRemaining > 0) return true;
    PlatformInput& input = *game.Platform->Input;
    const bool pressed = downward || input.SpinPressed() || input.Ext<PrototypeInput>().SlamToExplode || GaffeHeld(game);
    const Money& credits = game.MainUtility->credits;
    const Money bet = game.Stage->GetBet();
    // A game that leaves a short bet to the host (its bet cover) sends a short press on, for the host to refuse.
    return pressed && (credits > bet || (credits < bet && BetCovered(game)));
}

std::optional<std::string> Explode(WinCycle& self) {
    self.game.Platform->Input->Ext<PrototypeInput>().SlamToExplode = false;
    return ExplodeTumble(self);
}

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& state, std::string_view proposed) {
    return previous(state, PrototypeWinCycleExit(state.As<WinCycle>(), proposed, [] { return true; }));
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->DeriveNextState.Wrap(DeriveNextState);
    winCycle->ShouldTransitionStates = ShouldTransitionStates;
    winCycle->FinishActAlternativeCheck = TumbleExplodes;
    winCycle->FinishActAlternative = Explode;
    SetPrototypeCelebration(*winCycle);
    SetPrototypeWinBox(*winCycle);
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace

void SetPrototypeWinBox(WinCycle& winCycle) {
    Game& game = winCycle.game;
    if (!game.LYT.Has("INTERFACE.WINBOX")) return;
    host::Scenes& scenes = LayoutScenes(game);
    winCycle.WinBoxSize = {.Width = scenes.GetSceneX("INTERFACE.WINBOX", "WIDTH"),
                           .Height = scenes.GetSceneY("INTERFACE.WINBOX", "HEIGHT")};
}

}  // namespace rw
