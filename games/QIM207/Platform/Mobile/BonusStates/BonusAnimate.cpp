// On touch builds an expansion's anchor cell plays the loop of its size, "EWLoop" and the reels it grew by, as its win movie;
// a movie that the stage lacks is none.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "games/QIM207/QIM207.h"

namespace rw {
namespace {

std::optional<std::string> LoopAtAnchor(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie = previous(self, reel, segment);
    if (const MoviePosition* const anchored = ExpansionAnchoredAt(game, reel, segment)) movie = Cat("EWLoop", anchored->Expansion);
    if (movie && !game.Stage->MovieExists(*movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    Animate& animate = *game.BonusStates.Slot<Animate>("animate");
    animate.GetMovieForPosition.Wrap(LoopAtAnchor);
    // Outermost: an anchor that a covered wild holds keeps no loop either.
    animate.GetMovieForPosition.Wrap(NoMovieWhereCovered);
}

const Module module{"Platform/Mobile/BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
