// In the main win cycle of an act that leads into the free games, the trigger's award of no win animates as the animate
// state does: each cell with its symbol's own movie.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

std::optional<std::string> TriggerAsAnimate(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie = previous(self, reel, segment);
    const host::Award* const award = game.CurrentAward();
    if (game.StageName() == "Main" && game.CurrentAct().nextStageKey == "Bonus" && award && award->win == 0)
        return game.MainStates.animate->GetMovieForPosition(reel, segment);
    return movie;
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition.Wrap(TriggerAsAnimate);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
