// The bonus music starts as the main stage's pick reveals the major, and plays on into the free spins.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void StartTheBonusMusic(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    if (game.BonusStage) game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
}

void Load(Game& game) {
    if (const Ref<State> outro = game.TransitionStates.Find("PickOutro")) outro->OnStateStart.Wrap(StartTheBonusMusic);
}

const Module module{"MainStates/PickBonusMajor", Load};

}  // namespace
}  // namespace rw
