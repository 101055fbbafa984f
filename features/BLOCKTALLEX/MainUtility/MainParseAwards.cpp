// A spin that leads into the bonus goes straight to its animation, without the bell.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

std::string AnimateIntoBonus(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, List<host::Award>& awards) {
    std::string next = previous(self, awards);
    if (self.game.CurrentAct().nextStageKey == "Bonus") return "animate";
    return next;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->DetermineNextState.Wrap(AnimateIntoBonus);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
