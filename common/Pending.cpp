// Paths that the root loads and that have no content yet. Whoever gives one content takes its line out.
#include "core/Module.h"

namespace rw {
namespace {

const Module color{"Library/Color"};
const Module mainIdle{"MainStates/MainIdle"};
const Module mainWait{"MainStates/MainWait"};
const Module mainPaytable{"MainStates/MainPaytable"};
const Module mainLowCredits{"MainStates/MainLowCredits"};
const Module mainSpin{"MainStates/MainSpin"};
const Module mainAnimate{"MainStates/MainAnimate"};
const Module mainPreshow{"MainStates/MainPreshow"};
const Module mainWinCycle{"MainStates/MainWinCycle"};
const Module mainPaylineSelect{"MainStates/MainPaylineSelect"};
const Module mainBell{"MainStates/MainBell"};
const Module mainReturnFromBonus{"MainStates/MainReturnFromBonus"};
const Module mainReturnFromBonusWinCycle{"MainStates/MainReturnFromBonusWinCycle"};
const Module mainCommonRender{"MainUtility/MainCommonRender"};
const Module mainDrawSymbols{"MainUtility/MainDrawSymbols"};
const Module mainParseAwards{"MainUtility/MainParseAwards"};
const Module mainFinishAct{"MainUtility/MainFinishAct"};
const Module mainNewBet{"MainUtility/MainNewBet"};
const Module mainStackCheck{"MainUtility/MainStackCheck"};
const Module mainPrintAwardList{"MainUtility/MainPrintAwardList"};
const Module mainDescribeAward{"MainUtility/MainDescribeAward"};
const Module mainGotoWinCycle{"MainUtility/MainGotoWinCycle"};
const Module mainPrepStage{"MainUtility/MainPrepStage"};
const Module mainCashPrompt{"MainUtility/MainCashPrompt"};
// The other platforms' root modules, which the platform loader loads.
const Module mobilePlatform{"Platform/MOBILE/Platform_MOBILE"};
const Module canvasPlatform{"Platform/CANVAS/Platform_CANVAS"};

}  // namespace
}  // namespace rw
