// A standard share of a level-up award that the standard roll-up did not pay (it passed no level) is paid with the pick's.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void HandOver(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    Game& game = self.game;
    if (!game.MetaGame || game.CurrentAct().nextStageKey != "PickState" || IsNamed(next, "levelUp")) return;
    MetaGame& meta = *game.MetaGame;
    if (MeterAdvanced(meta.Game) && MeterAdvanced(meta.Player)) return;
    PickBonus& pick = PickBonusOf(game);
    const auto handOver = [](std::deque<QueuedLevelUp>& queue, bool& handled, Money& credits, int& spins) {
        if (handled || queue.empty()) return;
        credits += queue.front().credits;
        spins += queue.front().spins;
        handled = true;
    };
    handOver(meta.XP_PACKET.player.levelUps, pick.HandledPlayerLevelup, pick.PickPlayerCreditLevelupAward,
             pick.PickPlayerSpinsLevelupAward);
    handOver(meta.XP_PACKET.game.levelUps, pick.HandledGameLevelup, pick.PickGameCreditLevelupAward, pick.PickGameSpinsLevelupAward);
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateEnd.Wrap(HandOver);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
