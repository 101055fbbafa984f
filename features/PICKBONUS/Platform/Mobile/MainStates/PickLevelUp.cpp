// "PickLevelUp": the level-up pop-ups over the pick screen, a copy of the level-up state that returns to the pick roll-up.
// While it runs, the host's word that a pop-up closed counts on this copy.
#include "common/Game.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// The host's callback while the copy runs, kept to be put back.
struct HeldCallback {
    BodyOf<&Game::EndLevelupPopupDisplay> earlier;
};

LevelUp& PickLevelUpState(Game& game) {
    return *game.MainStates.Slot<LevelUp>("PickLevelUp");
}

Ref<rw::State> Frame(Previous<&rw::State::exec> previous, rw::State& self) {
    const Ref<rw::State> next = previous(self);
    Game& game = self.game;
    PickLoopOf(game).DrawPickBackground();
    RenderTier(game, PickBonusOf(game).CurrentTier);
    return next;
}

Ref<rw::State> Resolve(Previous<&rw::State::DeriveNextState> previous, rw::State& self, std::string_view next) {
    return previous(self, next == "levelUp" ? "PickLevelUp" : next);
}

void PickEndLevelupPopupDisplay(Game& game) {
    LevelUp& state = PickLevelUpState(game);
    if (--state.numPopups == 0) state.endState = true;
}

void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    previous(self, last);
    Game& game = self.game;
    game.Ext<HeldCallback>().earlier = game.EndLevelupPopupDisplay.Get();
    game.EndLevelupPopupDisplay = PickEndLevelupPopupDisplay;
}

void OnStateEnd(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    pick.PickPlayerCreditLevelupAward = pick.PickGameCreditLevelupAward = pick.PickPlayerXP = pick.PickGameXP = 0;
    pick.PickPlayerSpinsLevelupAward = pick.PickGameSpinsLevelupAward = 0;
    HeldCallback& held = game.Ext<HeldCallback>();
    game.EndLevelupPopupDisplay = held.earlier;
    held.earlier = {};
}

void Load(Game& game) {
    const Ref<LevelUp> levelUp = game.MainStates.Slot<LevelUp>("levelUp");
    const Ref<LevelUp> state = extend("PickLevelUp", levelUp);
    state->exec.Wrap(Frame);
    state->DeriveNextState.Wrap(Resolve);
    state->OnStateStart.Wrap(OnStateStart);
    state->OnStateEnd.Wrap(OnStateEnd);
    game.MainStates.Add(state);
}

const Module module{"Platform/Mobile/MainStates/PickLevelUp", Load};

}  // namespace
}  // namespace rw
