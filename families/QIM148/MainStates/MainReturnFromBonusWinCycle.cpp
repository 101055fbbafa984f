// After the free games every award but the one that carries the bonus win back animates as the animate state does, so the
// bonus symbols show "BO1WinCycle".
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

std::optional<std::string> AnimateChoice(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie = previous(self, reel, segment);
    const host::Award* const award = game.CurrentAward();
    if (award && award->bonusexplicit) return movie;
    return game.MainStates.animate->GetMovieForPosition(reel, segment);
}

void Load(Game& game) {
    if (const Ref<WinCycle> winCycle = game.MainStates.returnFromBonusWinCycle) winCycle->GetMovieForPosition.Wrap(AnimateChoice);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
