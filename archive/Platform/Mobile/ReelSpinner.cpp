// The older swipe start: the reels set off together as on current phones, two advances apart, so that the left ones stop
// sooner than after a press.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void SwipeStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    StartReelsBySwipe(self, 2);
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(SwipeStart);
}

const Module module{"Platform/Mobile/ReelSpinner", Load};

}  // namespace
}  // namespace rw
