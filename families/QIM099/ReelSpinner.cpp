// Each spin rewinds the bonus symbol's smart intro movie of every reel, so that a landing plays it from its start.
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void RewindSmartIntros(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) game.Stage->RewindMovie(Cat("B1SmartIntro", reel));
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(RewindSmartIntros);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
