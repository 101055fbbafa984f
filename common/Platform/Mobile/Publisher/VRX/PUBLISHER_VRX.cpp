// The root of the social publisher, loaded last of the mobile bonus overloads; QEP, DURNA and NWQ builds take it too.
// The meta-game goes first: every later module reads the tournament switch when it loads.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    for (const std::string_view path : {"MetaGame",
                                        "Settings",
                                        "InputUpdate",
                                        "UIUpdate",
                                        "UIRender",
                                        "RollupPlayer",
                                        "SystemText",
                                        "TransitionLookup",
                                        "Transitions",
                                        "Library/Formatting",
                                        "Library/Progressive",
                                        "MainStates/MainIdle",
                                        "MainStates/MainReturnFromBonusWinCycle",
                                        "MainStates/MainSpin",
                                        "MainStates/MainWinCycle",
                                        "MainUtility/MainBetLevel",
                                        "MainUtility/MainNewBet",
                                        "MainUtility/MainDescribeAward",
                                        "MainUtility/MainFinishAct",
                                        "MainUtility/MainPrepStage"})
        game.Load(Cat("Platform/Mobile/Publisher/VRX/", path));
    // They copy what the main modules above installed.
    if (game.BonusStates.winCycle)
        for (const std::string_view path :
             {"BonusStates/BonusWinCycle", "BonusStates/BonusSpin", "BonusUtility/BonusFinishAct", "BonusUtility/BonusPrepStage"})
            game.Load(Cat("Platform/Mobile/Publisher/VRX/", path));
    game.Print("Initializing Mobile-Specific VRX Publisher Data.");
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

// The touch rectangles, formats, award texts and drawing stay the platform's.
const Module formatting{"Platform/Mobile/Publisher/VRX/Library/Formatting"};
const Module describeAward{"Platform/Mobile/Publisher/VRX/MainUtility/MainDescribeAward"};

}  // namespace
}  // namespace rw
