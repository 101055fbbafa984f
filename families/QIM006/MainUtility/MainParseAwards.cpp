// A spin that triggers the bonus drops the super stacks of earlier acts before the bell prepares its own.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string EmptyStacksBeforeBell(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    std::string next = previous(self, awards);
    if (next == "bell") self.game.Utility().stackMovies = List<SuperStack>{};
    return next;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->DetermineNextState.Wrap(EmptyStacksBeforeBell);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
