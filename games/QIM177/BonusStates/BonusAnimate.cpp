// A slam of the bonus animate state lights the collected letters at once and silences the letters' flight.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "games/QIM177/QIM177.h"

namespace rw::QIM177 {
namespace {

std::string SlamCrown(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    Game& game = self.game;
    if (self.Slammed) {
        CrownOf177(game).Slam();
        if (game.Stage->IsSoundPlaying("LetterFly")) game.Stage->StopSound("LetterFly");
    }
    return previous(self, next);
}

void Load(Game& game) {
    game.BonusStates.animate->FinishState.Wrap(SlamCrown);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw::QIM177
