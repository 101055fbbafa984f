// Paths that the root loads and that have no content yet. Whoever gives one content takes its line out.
#include "core/Module.h"

namespace rw {
namespace {

const Module color{"Library/Color"};
const Module mainStackCheck{"MainUtility/MainStackCheck"};
// The platforms' interfaces, pop-ups and stage overrides.
const Module mobileUIUpdate{"Platform/Mobile/UIUpdate"};
const Module mobileUIRender{"Platform/Mobile/UIRender"};
const Module mobileSettings{"Platform/Mobile/Settings"};
const Module mobileSystemText{"Platform/Mobile/SystemText"};
const Module mobileLevelUp{"Platform/Mobile/MainStates/MainLevelUp"};
const Module mobileShare{"Platform/Mobile/MainStates/MainShare"};
const Module mobileAutoplayTutorial{"Platform/Mobile/MainStates/MainAutoplayTutorial"};
const Module mobileEndOfTournament{"Platform/Mobile/MainUtility/MainEndOfTournament"};
const Module mobileDescribeAward{"Platform/Mobile/MainUtility/MainDescribeAward"};
const Module mobileBonusWinCycle{"Platform/Mobile/BonusStates/BonusWinCycle"};
const Module canvasUIUpdate{"Platform/Canvas/UIUpdate"};
const Module canvasUIRender{"Platform/Canvas/UIRender"};
const Module canvasInputUpdate{"Platform/Canvas/InputUpdate"};
const Module canvasSettings{"Platform/Canvas/Settings"};
const Module canvasLevelUp{"Platform/Canvas/MainStates/MainLevelUp"};
const Module canvasMaxBet{"Platform/Canvas/Dialog_MaxBet"};
const Module canvasBet{"Platform/Canvas/Library/Bet"};
const Module canvasIdle{"Platform/Canvas/MainStates/MainIdle"};
const Module canvasSpin{"Platform/Canvas/MainStates/MainSpin"};
const Module canvasAnimate{"Platform/Canvas/MainStates/MainAnimate"};
const Module canvasWinCycle{"Platform/Canvas/MainStates/MainWinCycle"};
const Module canvasReturnFromBonus{"Platform/Canvas/MainStates/MainReturnFromBonus"};
const Module canvasBonusIdle{"Platform/Canvas/BonusStates/BonusIdle"};
const Module canvasBonusAnimate{"Platform/Canvas/BonusStates/BonusAnimate"};
const Module canvasBonusWinCycle{"Platform/Canvas/BonusStates/BonusWinCycle"};
const Module prototypePaylineSelect{"Platform/Prototype/MainStates/MainPaylineSelect"};

}  // namespace
}  // namespace rw
