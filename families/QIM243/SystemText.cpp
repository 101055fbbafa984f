// The bell's pick-bonus text is the wheel's trigger, in red.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {

void SayWheelAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.BonusWheelAwarded", GameStage::GenerateColor(1, 1, 0, 0));
}

namespace {

void Load(Game& game) {
    game.SystemText->Update->PickBonusAwarded = SayWheelAwarded;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw::QIM243
