// Respins in the free games spin upwards; every other spin downwards, whatever the layout says. The respin start keeps its
// records, so the direction is set before every start, and again wherever the records are made anew.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void SetDirections(Game& game) {
    const std::string direction = game.StageName() == "Bonus" && RespinsOf(game).InRespin ? "Up" : "Down";
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->direction = direction;
}

void DirectBeforeStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    SetDirections(self.game);
    previous(self);
}

void DirectMadeRecords(Previous<&SpinnerInit::SpinnerState> previous, SpinnerInit& self) {
    previous(self);
    SetDirections(self.game);
}

void Load(Game& game) {
    StandardStart& start = game.StandardSpinner->start();
    start.SpinnerStart.Wrap(DirectBeforeStart);
    start.Init->SpinnerState.Wrap(DirectMadeRecords);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
