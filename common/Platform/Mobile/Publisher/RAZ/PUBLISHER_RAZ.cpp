// The root of the publisher, loaded last of the mobile bonus overloads.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

// The real-money edition of no publisher firm: an inert meta-game that may still run a tournament, the interface the host's,
// the phone's input step, and a win cycle of its own that takes the bet when the host answers.
constexpr std::string_view modules[] = {"MainStates/MainIdle",
                                        "MainStates/MainSpin",
                                        "MainStates/MainWinCycle",
                                        "MainStates/MainReturnFromBonusWinCycle",
                                        "MainStates/MainWait",
                                        "Legacy/Slot",
                                        "Library/Bet",
                                        "Library/Formatting",
                                        "MainUtility/MainDescribeAward",
                                        "MainUtility/MainNewBet",
                                        "InputUpdate",
                                        "Metagame",
                                        "ReelSpinner",
                                        "Settings",
                                        "SystemText",
                                        "UIRender",
                                        "UIUpdate",
                                        "BonusStates/BonusWinCycle",
                                        "BonusStates/BonusSpin"};

const RealMoneyRules rules{.folder = "RAZ",
                           .modules = modules,
                           .experience = RealMoneyRules::Experience::Inert,
                           .tournament = true,
                           .hostInterface = true,
                           .phoneInput = true,
                           .inlineWinCycleExit = true};

void Load(Game& game) {
    LoadRealMoneyRoot(game, rules);
}

const Module module{"Platform/Mobile/Publisher/RAZ/PUBLISHER_RAZ", Load};

// Paths of the root that keep the mobile platform's members as they are.
const Module mainReturnFromBonusWinCycle{"Platform/Mobile/Publisher/RAZ/MainStates/MainReturnFromBonusWinCycle"};
const Module reelSpinner{"Platform/Mobile/Publisher/RAZ/ReelSpinner"};

}  // namespace
}  // namespace rw
