// The spin result on the console, with every award list whatever the debug flags say, and no award types.
#include "common/MainUtility/MainPrintAwardList.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void PrintAwardsAlways(StageUtility& self) {
    PrintAwardListWith(self.game, {.obeySuppressFlag = false, .printTypes = false});
}

void Load(Game& game) {
    game.MainUtility->_printAwardList = PrintAwardsAlways;
}

const Module module{"MainUtility/MainPrintAwardList", Load};

}  // namespace
}  // namespace rw
