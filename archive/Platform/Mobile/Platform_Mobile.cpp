// The older root of phones and tablets: its interface, input, settings and pop-ups in a fixed order (each reads the
// tournament switch as it loads), the older lists of stage overrides, and the publisher's root required at once, beside
// the platform rather than last among the bonus overrides.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

// The lobby's word on the credits; the console says whether it was taken, and a dropped one waits for the next.
void OnCreditsSync(Game& game, const Money& credits) {
    if (game.StageName() == "Main" && game.UI_ACTIVE) {
        rw::OnCreditsSync(game, credits);
        game.Print("Setting the credit meter to {} as per lobby stats response", credits.ToText());
        return;
    }
    game.Print("Got a lobby stats response, but ignoring it because we're either in bonus or extended play.");
    game.Print("<!> Credits need to sync up with Slot's credits at some point!");
}

void Load(Game& game) {
    // The interface update loads the meta-game, which everything after it reads.
    game.Load({"Platform/Mobile/UIUpdate", "Platform/Mobile/UIRender", "Platform/Mobile/InputUpdate", "Platform/Mobile/Settings",
               "Platform/Mobile/SystemText", "Platform/Mobile/MainStates/MainLevelUp", "Platform/Mobile/MainStates/MainShare",
               "Platform/Mobile/MainStates/MainAutoplayTutorial", "Platform/Mobile/MainUtility/MainEndOfTournament"});

    Platform& platform = *game.Platform;
    platform.Overloads["Main"] = {"MainStates/MainIdle",
                                  "MainStates/MainSpin",
                                  "MainStates/MainAnimate",
                                  "MainStates/MainReturnFromBonus",
                                  "MainStates/MainWinCycle",
                                  "MainStates/MainReturnFromBonusWinCycle",
                                  "MainUtility/MainDescribeAward",
                                  "MainUtility/MainFinishAct",
                                  "BonusUtility/BonusDescribeAward",
                                  "BonusUtility/BonusFinishAct",
                                  "ReelSpinner",
                                  "RollupPlayer",
                                  "Transition/Condition",
                                  "BetWidget",
                                  "Transitions"};
    platform.Overloads["Bonus"] = {"BonusStates/BonusIdle", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle"};

    game.ON_CREDITS_SYNC = OnCreditsSync;
    InstallMobileFormats(game);
    // The platform loader has refused a publisher that has no root here.
    game.Load(Cat("Platform/Mobile/", PublisherRoot(platform)));
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

// A place that the main list names and later layers fill; the bonus's finish act is the bonus root's copy.
const Module bonusFinishAct{"Platform/Mobile/BonusUtility/BonusFinishAct"};

}  // namespace
}  // namespace rw
