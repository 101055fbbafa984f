// A locked cell cycles as the wild in the free games.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM172/QIM172.h"

namespace rw {
namespace {

std::optional<std::string> LockedAsWild(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    if (IsLocked(self.game, reel, segment)) return "WD1";
    return previous(self, reel, segment);
}

void Load(Game& game) {
    game.BonusStates.winCycle->GetMovieForPosition.Wrap(LockedAsWild);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
