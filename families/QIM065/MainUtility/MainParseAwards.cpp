// The super stacks are found for spins that go to the win cycle without the animate state too, for its win banners.
#include "common/MainUtility/MainParseAwards.h"

#include "common/StageUtility.h"

namespace rw {
namespace {

void HandleWinCycle(Previous<&ParseAwards::HandleWinCycle> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    StageUtility& utility = self.game.Utility();
    if (utility.stackMovies && utility.StackCheck) utility.StackCheck();
}

void Load(Game& game) {
    game.MainUtility->parseAwards->HandleWinCycle.Wrap(HandleWinCycle);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
