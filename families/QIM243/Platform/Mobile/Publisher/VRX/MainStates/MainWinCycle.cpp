// A level-up whose act share was not presented before the wheel starts goes to the wheel whole, once a spin. The
// publisher's own ways out of the win cycle (a downward swipe, the replay key) lead into the wheel, never past it.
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

bool LeavesForTheWheel(Previous<&WinCycle::FinishActAlternativeCheck> previous, WinCycle& self) {
    return WheelIsNext(self.game) || previous(self);
}

std::optional<std::string> TheWheel(Previous<&WinCycle::FinishActAlternative> previous, WinCycle& self) {
    return WheelIsNext(self.game) ? std::optional<std::string>(WheelIntro) : previous(self);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateEnd.Wrap(CarryLevelUpsToTheWheel);
    winCycle.FinishActAlternativeCheck.Wrap(LeavesForTheWheel);
    winCycle.FinishActAlternative.Wrap(TheWheel);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM243
