// A level-up state that shows a level-up award before the pick adds the pick's held share where the pick will pass no
// further level of that kind to pay it.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Flags(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    Game& game = self.game;
    if (game.MetaGame) {
        MetaGame& meta = *game.MetaGame;
        PickBonus& pick = PickBonusOf(game);
        const bool beforePick = game.CurrentAct().nextStageKey == "PickState" && IsNamed(last, "winCycle");
        const auto flag = [&](const Ref<MetaGameMeter>& meter, const std::deque<QueuedLevelUp>& queue, bool& add, bool& handled) {
            if (!meter || !meter->AwardCredits || meter->AwardCredits() <= 0) return;
            if (queue.empty() && beforePick) add = true;
            handled = true;
        };
        flag(meta.Player, meta.XP_PACKET.player.levelUps, pick.AddAdditionalPlayer, pick.HandledPlayerLevelup);
        flag(meta.Game, meta.XP_PACKET.game.levelUps, pick.AddAdditionalGame, pick.HandledGameLevelup);
    }
    previous(self, last);
}

void ClearFlags(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    PickBonus& pick = PickBonusOf(self.game);
    pick.AddAdditionalPlayer = pick.AddAdditionalGame = false;
}

void Load(Game& game) {
    rw::State& levelUp = *game.MainStates["levelUp"];
    levelUp.OnStateStart.Wrap(Flags);
    levelUp.OnStateEnd.Wrap(ClearFlags);
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
