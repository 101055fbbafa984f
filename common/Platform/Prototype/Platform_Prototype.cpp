// The development platform's root: its input, drawing, meters and settings, the overrides that each stage loads, plain
// numbers for money, and then the publisher's root.
#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The host's word on the credits after a request that it lost: the main stage's meter holds them again, with no bet taken.
void OnCreditsSync(Game& game, const Money& credits) {
    if (game.StageName() == "Main" && !game.RollupPlayer->IsRollingUp()) game.MainUtility->credits = credits;
}

void Load(Game& game) {
    game.ON_CREDITS_SYNC = OnCreditsSync;
    LoadPrototypeRoot(game,
                      {{"Main",
                        {"Library/Bet", "MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainLowCredits", "MainStates/MainAnimate",
                         "MainStates/MainWinCycle", "MainStates/MainReturnFromBonus", "MainStates/MainReturnFromBonusWinCycle",
                         "MainStates/MainExplode", "MainUtility/MainNewBet", "Transition/Condition"}},
                       {"Bonus",
                        {"BonusStates/BonusIdle", "BonusStates/BonusSpin", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle",
                         "BonusStates/BonusExplode"}}});
}

const Module module{"Platform/Prototype/Platform_Prototype", Load};

// Places that feature, family and game layers fill with prototype modules of their own.
const Module mainSpin{"Platform/Prototype/MainStates/MainSpin"};
const Module mainAnimate{"Platform/Prototype/MainStates/MainAnimate"};
const Module mainExplode{"Platform/Prototype/MainStates/MainExplode"};
const Module bonusSpin{"Platform/Prototype/BonusStates/BonusSpin"};
const Module bonusAnimate{"Platform/Prototype/BonusStates/BonusAnimate"};
const Module bonusExplode{"Platform/Prototype/BonusStates/BonusExplode"};

}  // namespace

void LoadPrototypeRoot(Game& game, Platform::Paths overloads) {
    game.Load(
        {"Platform/Prototype/UIUpdate", "Platform/Prototype/UIRender", "Platform/Prototype/InputUpdate", "Platform/Prototype/Settings"});
    game.Platform->Overloads = std::move(overloads);
    // Amounts stay exact; only the formatting takes its plain-number paths.
    game.bignum->plainNumbers = true;
    // The platform loader has refused a publisher that has no root here.
    game.Load(Cat("Platform/Prototype/Publisher/", game.PUBLISHER, "/PUBLISHER_", game.PUBLISHER));
}

}  // namespace rw
