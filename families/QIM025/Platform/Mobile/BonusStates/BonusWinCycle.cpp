// On touch builds every award of the free spins' win cycle shows the expanded wilds' loop in place of their static images,
// whether or not the award holds them; the cycle celebrates with the layout's movie.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

void WithExpandedWilds(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const host::Award& award) {
    previous(self, award);
    DrawExpandedWilds(self, true);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.DrawAward.Wrap(WithExpandedWilds);
    winCycle.CelebrationMovie = LayoutScenes(game).GetSceneString("CELEBRATION_MOVIE", "ASSET");
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
