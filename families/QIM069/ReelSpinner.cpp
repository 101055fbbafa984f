// Respins in the free games spin upwards; every other spin downwards, whatever the layout says. The records are made anew
// at each start, so the direction follows their making.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void SetDirections(Previous<&SpinnerInit::SpinnerState> previous, SpinnerInit& self) {
    previous(self);
    Game& game = self.game;
    const std::string direction = game.StageName() == "Bonus" && RespinsOf(game).InRespin ? "Up" : "Down";
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->direction = direction;
}

void Load(Game& game) {
    game.StandardSpinner->Start->Init->SpinnerState.Wrap(SetDirections);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
