// The family's retrigger pop-up and limit, each with its sound, which plays on after the pop-up; the stages swap 1.5 s in.
#include "common/Game.h"
#include "common/PopUpRetrigger.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    game.TransitionStates["Retrigger"] = PopUpOrLimitRetrigger(
        t, t.GetRetriggerBranch.Get(), {.popUp = "RetriggerPopup", .limit = "FreeGamesLimit", .sound = "RetriggerSound", .swapAfter = 1.5});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
