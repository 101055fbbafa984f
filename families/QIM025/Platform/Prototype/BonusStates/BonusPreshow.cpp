// On the development platform the free spins' pre-show shows the expanded wilds' loop under its paylines.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM025.preShow";

// Drawn by the bonus win cycle, whose drawing the pre-show lacks; the loop starts again at each end.
Ref<State> WithExpandedWilds(State& self) {
    Game& game = self.game;
    DrawExpandedWilds(*game.BonusStates.winCycle, false);
    if (game.Stage->MovieIsDone(ExpandedWildLoop)) game.Stage->RewindMovie(ExpandedWildLoop);
    return self.Parent(Id).exec.Get()(self);
}

void Load(Game& game) {
    const Ref<PreShow> preShow = extendWithId("preShow", game.BonusStates.Slot<PreShow>("preShow"), Id);
    preShow->exec = WithExpandedWilds;
    game.BonusStates["preShow"] = preShow;
}

const Module module{"Platform/Prototype/BonusStates/BonusPreshow", Load};

}  // namespace
}  // namespace rw
