// The framework's root: the global tables, then the framework's modules in their order, then the main stage's defaults.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility = game.Make<StageUtility>();
    game.BonusUtility = game.Make<StageUtility>();
    game.Load({"Library/Debug",
               "Library/AdditionalScreens",
               "Library/State",
               "TransitionState",
               "Library/Events",
               "Library/Helper",
               "SystemText",
               "Library/Layout",
               "Library/Banners",
               "Library/Bet",
               "Library/Color",
               "Library/DirectInputKeys",
               "Library/Formatting",
               "Library/Gaffe",
               "Library/Replay",
               "Library/IntelliSymbols",
               "Library/Reel",
               "Library/Rollup",
               "Library/SpinnerConfig",
               "Library/Symbol",
               "Library/UIButton",
               "Library/Sound",
               "Library/Flyups",
               "Library/ShadowState",
               "Library/ReelZoom",
               "Library/Progressive",
               "Platform",
               "RollupPlayer",
               "ReelSpinner",
               "ReelSpinSound",
               "VisibleSymbolAttr",
               "UnderscoreMusic"});
    game.Load({"MainStates/MainIdle", "MainStates/MainWait", "MainStates/MainPaytable", "MainStates/MainLowCredits", "MainStates/MainSpin",
               "MainStates/MainAnimate", "MainStates/MainPreshow", "MainStates/MainWinCycle", "MainStates/MainPaylineSelect",
               "MainStates/MainBell", "MainStates/MainReturnFromBonus", "MainStates/MainReturnFromBonusWinCycle"});
    game.Load({"MainUtility/MainCommonRender", "MainUtility/MainDrawSymbols", "MainUtility/MainParseAwards", "MainUtility/MainFinishAct",
               "MainUtility/MainNewBet", "MainUtility/MainStackCheck", "MainUtility/MainPrintAwardList", "MainUtility/MainDescribeAward",
               "MainUtility/MainGotoWinCycle", "MainUtility/MainPrepStage", "MainUtility/MainCashPrompt"});
    game.Load({"Transitions", "TransitionDemo"});
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
