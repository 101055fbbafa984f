// The win cycle after a bonus draws the main win cycle's win box.
#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<WinCycle> after = game.MainStates.returnFromBonusWinCycle) TakeMainWinBox(*after);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace

void TakeMainWinBox(WinCycle& copy) {
    const auto own = copy.DrawWinBox.Get();
    const WinCycle& main = *copy.game.MainStates.winCycle;
    copy.DrawWinBox = main.DrawWinBox;
    if (copy.DrawWinIndicator.Get() == own) copy.DrawWinIndicator = main.DrawWinBox;
}

}  // namespace rw
