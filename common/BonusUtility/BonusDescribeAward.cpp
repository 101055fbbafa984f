// The bonus stage describes its awards with the main stage's very object, so a layer that changes one changes both.
#include "common/Game.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->DescribeAward = game.MainUtility->DescribeAward;
}

const Module module{"BonusUtility/BonusDescribeAward", Load};

}  // namespace
}  // namespace rw
