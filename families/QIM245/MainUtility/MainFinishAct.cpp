// An act with a pick award goes into the pick once, when its presentation ends.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

constexpr std::string_view Id = "QIM245.finishAct";

// The first finish of an act with pick awards goes to the intro. `entered` then stays true, so the
// finish after the pick falls through to the parent and ends the act as usual, until a new spin
// clears it.
std::string Finish(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    bool& entered = self.Ext<PickFinishAct>().enteredPickBonus;
    if (!HasPickAwards(game) || entered) return self.Parent(Id).CallFor(self, userInitiated);
    game.CurrentAct().Ext<PickAct>().pickCompleted = true;
    PickFlagsOf(game).prevGameResults = game.GameResults.at("Main");
    // The intro's exit is set before its name is returned, so the intro leads to the board.
    game.TransitionStates.Find("PickIntro")->As<TransitionState>().NextState = std::string("pickBonus");
    entered = true;
    return "PickIntro";
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.finishAct = extendWithId(main.finishAct, Id);
    main.finishAct->exec = Finish;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw::QIM245
