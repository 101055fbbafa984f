// "PickLevelUp": the level-up pop-ups over the pick screen, a copy of the level-up state that returns to the pick roll-up.
// Its end forgets the pick's held level-up shares.
#include "common/Game.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void DrawPick(Game& game) {
    PickLoopOf(game).DrawPickBackground();
    RenderTier(game, PickBonusOf(game).CurrentTier);
}

void OnStateEnd(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    PickBonus& pick = PickBonusOf(self.game);
    pick.PickPlayerCreditLevelupAward = pick.PickGameCreditLevelupAward = pick.PickPlayerXP = pick.PickGameXP = 0;
    pick.PickPlayerSpinsLevelupAward = pick.PickGameSpinsLevelupAward = 0;
}

void Load(Game& game) {
    const Ref<LevelUp> state = ExtendLevelUpOver(game, "PickLevelUp", DrawPick);
    state->OnStateEnd.Wrap(OnStateEnd);
    game.MainStates.Add(state);
}

const Module module{"Platform/Mobile/MainStates/PickLevelUp", Load};

}  // namespace
}  // namespace rw
