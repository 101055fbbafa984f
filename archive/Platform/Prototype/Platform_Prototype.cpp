// The older development platform's root: the prototype's interface, input and settings, plain numbers for money and the
// publisher's root, as the current root has them, with the older generation's lists of stage overrides: beside the
// current ones, no explode, spin or coin-gate overrides of their own, and no word of the host on the credits.
#include "common/Game.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadPrototypeRoot(game, {{"Main",
                              {"Library/Bet", "MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainLowCredits",
                               "MainStates/MainAnimate", "MainStates/MainWinCycle", "MainStates/MainReturnFromBonus",
                               "MainStates/MainReturnFromBonusWinCycle", "Transition/Condition"}},
                             {"Bonus", {"BonusStates/BonusIdle", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle"}}});
}

const Module module{"Platform/Prototype/Platform_Prototype", Load};

// Places that family and game layers fill with prototype modules of their own.
const Module mainAnimate{"Platform/Prototype/MainStates/MainAnimate"};
const Module bonusAnimate{"Platform/Prototype/BonusStates/BonusAnimate"};

}  // namespace
}  // namespace rw
