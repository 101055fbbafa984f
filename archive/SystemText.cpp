// The older message areas: two award messages in mixed case, and none for a jackpot.
#include "common/SystemText.h"

#include "common/Game.h"

namespace rw {
namespace {

const Color Red{1, 1, 0, 0};

void PickBonusAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "Pick Bonus Awarded!", Red);
}

void BonusSelectAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "Bonus Select Awarded!", Red);
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.PickBonusAwarded = PickBonusAwarded;
    update.BonusSelectAwarded = BonusSelectAwarded;
    update.JackpotAwarded.Clear();
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
