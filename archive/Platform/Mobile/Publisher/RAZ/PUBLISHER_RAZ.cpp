// The older real-money publisher's root, loaded by the mobile root as the platform starts: the publisher's lists of stage
// overrides, which each stage's Init loads after the mobile platform's own, and the host's buttons where the presentation
// bridge is present. It shares the current real-money body, by rules of its own: the win cycle leaves by itself once its
// awards are shown, so the publisher's exit does not, and every way out finishes the act as the player's.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

const RealMoneyRules rules{.folder = "RAZ",
                           .experience = RealMoneyRules::Experience::Inert,
                           .tournament = true,
                           .hostInterface = true,
                           .phoneInput = true,
                           .inlineWinCycleExit = true,
                           .leaveAtRest = false,
                           .finishAsPlayer = true,
                           .stageRecords = true,
                           .mobileRecordStays = true};

void Load(Game& game) {
    game.Ext<RealMoneyState>().rules = &rules;
    // The order counts: the money format before the meters that take it, the meta-game before the settings and the meters
    // that ask it whether a tournament runs.
    Platform& platform = *game.Platform;
    platform.PublisherOverloads["Main"] = {"MainStates/MainIdle",
                                           "MainStates/MainSpin",
                                           "MainStates/MainWinCycle",
                                           "MainStates/MainReturnFromBonusWinCycle",
                                           "Legacy/Slot",
                                           "Library/Bet",
                                           "Library/Formatting",
                                           "MainUtility/MainDescribeAward",
                                           "InputUpdate",
                                           "Metagame",
                                           "Settings",
                                           "SystemText",
                                           "UIRender",
                                           "UIUpdate"};
    platform.PublisherOverloads["Bonus"] = {"BonusStates/BonusWinCycle"};
    InstallHostButtons(game);
    game.Print("Initializing Mobile-Specific RAZ Publisher Data.");
}

const Module module{"Platform/Mobile/Publisher/RAZ/PUBLISHER_RAZ", Load};

// Paths of the lists that keep the mobile platform's idle exit, award descriptions and system texts.
const Module mainIdle{"Platform/Mobile/Publisher/RAZ/MainStates/MainIdle"};
const Module describeAward{"Platform/Mobile/Publisher/RAZ/MainUtility/MainDescribeAward"};
const Module systemText{"Platform/Mobile/Publisher/RAZ/SystemText"};

}  // namespace
}  // namespace rw
