// The main spin's next state, in place of the framework's: the act's awards, else the next act, else idle with the game-over
// message. It re-enables the alternate statics once the free spins are over. The bonus spin keeps the framework's.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

std::string MainNextState(Game& game) {
    StageUtility& utility = game.Utility();
    if (!game.CurrentAct().awards.empty()) return (*utility.parseAwards)();
    if (utility.CurrentAct < game.CurrentResult().acts.size()) return (*utility.finishAct)(true);
    if (game.Autoplay) game.Autoplay->TimeOfLastSpin = game.Now();
    game.SystemText->Update->GameOver();
    utility.timer = game.Now();
    return "idle";
}

std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    Game& game = self.game;
    if (game.InBonus()) return previous(self);
    const std::string next = MainNextState(game);
    MainFlagsOf(game).justReturnedFromBonus = false;
    return next;
}

void Load(Game& game) {
    game.MainStates.spin->DetermineNextState.Wrap(DetermineNextState);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
