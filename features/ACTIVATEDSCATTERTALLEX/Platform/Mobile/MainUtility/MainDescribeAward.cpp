// On the touch screens a scatter award is described as the scatter cash values' are.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterTallexWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
