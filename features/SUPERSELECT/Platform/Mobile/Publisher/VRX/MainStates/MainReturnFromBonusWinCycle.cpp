// After a bonus that a pick led into, the trigger's rest rolls up on the main meters: a level that it reaches shows its pop-up
// first, and the bonus pop-up measures the main win meter, which holds the bonus and that rest.
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/RollupPlayer.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

Money MainWin(State& self) {
    return self.game.MainUtility->winMeter;
}

Ref<State> LevelUpFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    const Ref<State> next = previous(self, name);
    // A new bet already asked for is not put off for the level-ups, whose pop-ups the next win cycle shows: the host has
    // the request, and the player would be asked to spin, and to pay, again.
    if (!next || HostTournament(game) || next->Name == "wait") return next;
    const bool asked = name != self.Name && name != "invalid";
    if (game.RollupPlayer->IsRollingUp() && !asked) return next;
    const std::string levelUp = game.MainStates.winCycle->HandleLevelUp(next->Name);
    return levelUp == next->Name ? next : game.SlotState->DeriveNextState(self, levelUp);
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.DeriveNextState.Wrap(LevelUpFirst);
    state.Ext<WinValue>().GetWinValue = MainWin;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
