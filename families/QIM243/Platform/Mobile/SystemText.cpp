// The touch screens' own pick-bonus text would replace the wheel's: the family sets it again.
#include "common/SystemText.h"

#include "common/Game.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

void Load(Game& game) {
    game.SystemText->Update->PickBonusAwarded = SayWheelAwarded;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw::QIM243
