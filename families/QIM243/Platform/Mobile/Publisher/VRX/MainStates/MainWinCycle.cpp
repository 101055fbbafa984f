// A level-up whose act share was not presented before the wheel starts goes to the wheel whole, once a spin; the publisher's
// own ends of the act lead into a waiting wheel.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

void CarryOver(XPTargets& targets, std::optional<Money>& credits, std::optional<int>& spins, bool& handled) {
    if (handled || targets.levelUps.empty() || !credits) return;
    const QueuedLevelUp& first = targets.levelUps.front();
    *credits += first.credits;
    spins = spins.value_or(0) + first.spins;
    handled = true;
}

void CarryLevelUpsToTheWheel(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    const host::Act* act = game.FindCurrentAct();
    if (!act || act->nextStageKey != WheelIntro || IsNamed(next, "levelUp") || !game.MetaGame) return;
    MetaGame& meta = *game.MetaGame;
    if (meta.Game && meta.Player && meta.Game->AdvancedDuringThisAct() && meta.Player->AdvancedDuringThisAct()) return;
    WheelAward& wheel = WheelOf(game);
    WheelBonus& flags = WheelBonusOf(game);
    CarryOver(meta.XP_PACKET.player, wheel.PickPlayerCreditLevelupAward, wheel.PickPlayerSpinsLevelupAward, flags.HandledPlayerLevelup);
    CarryOver(meta.XP_PACKET.game, wheel.PickGameCreditLevelupAward, wheel.PickGameSpinsLevelupAward, flags.HandledGameLevelup);
}

// The publisher ends an act on more than the family's own rule (a downward swipe, a slam, the replay key): each of those
// leads into a waiting wheel too, never past it to a new bet.
bool LeavesForTheWheel(WinCycle& self) {
    return WheelAwaits(self.game);
}

std::optional<std::string> WheelIntroState(WinCycle&) {
    return std::string(WheelIntro);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateEnd.Wrap(CarryLevelUpsToTheWheel);
    winCycle.FinishActAlternativeCheck = LeavesForTheWheel;
    winCycle.FinishActAlternative = WheelIntroState;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM243
