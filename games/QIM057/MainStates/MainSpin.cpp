// An anticipation still sounding when the reels have stopped ends with the spin.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"

namespace rw {
namespace {

void StopAnticipation(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    GameStage& stage = *self.game.Stage;
    if (stage.IsSoundPlaying("Anticipation")) stage.StopSound("Anticipation");
    previous(self, next);
}

void Load(Game& game) {
    game.MainStates.spin->OnStateEnd.Wrap(StopAnticipation);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
