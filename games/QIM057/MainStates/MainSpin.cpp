// The spin's end: an anticipation still sounding when the reels have stopped ends with the spin, and the end is told. The
// sound under the reels is stopped or faded by the spin sounds' handler of the state's end event, which runs next.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"

namespace rw {
namespace {

void OnStateEnd(State& self, State*) {
    Game& game = self.game;
    if (game.Stage->IsSoundPlaying("Anticipation")) game.Stage->StopSound("Anticipation");
    game.Event->Trigger("SpinStateEnded");
}

void Load(Game& game) {
    game.MainStates.spin->OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
