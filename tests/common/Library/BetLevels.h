#pragma once

#include "common/Library/Stage.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// Three levels of base bet, level 1 the highest, and three multipliers: the stage's bet is the level's base bet times the
// option's multiplier.
struct BetOption {
    int option = 1;
};
inline constexpr int BaseBets[] = {0, 500, 200, 100};
inline constexpr double Multipliers[] = {0, 1, 2, 5};

inline TestHost& BetHost(Object& object) {
    return static_cast<TestHost&>(*object.game.host.clock);
}
inline int& BetOptionOf(Object& object) {
    return object.game.Ext<BetOption>().option;
}

inline void GiveBetLevels(Game& game) {
    GameStage& stage = *game.MainStage;
    stage.GetBet = [](GameStage& self) {
        return Money(BaseBets[BetHost(self).betLevel]) * Money::FromNumber(Multipliers[BetOptionOf(self)]);
    };
    stage.GetBetMultiplier = [](GameStage& self) { return Multipliers[BetOptionOf(self)]; };
    stage.SetBetMultiplier.Wrap([](Previous<&GameStage::SetBetMultiplier> previous, GameStage& self, int option) {
        BetOptionOf(self) = option;
        previous(self, option);
    });
    stage.GetNumberOfBetLevels = [](GameStage&) { return 3; };
    game.Slot->GetNumberOfBetOptions = [](SlotObject&) { return 3; };
    game.Slot->GetBetOption = [](SlotObject&, int option) { return Multipliers[option]; };
}

}  // namespace rw::test
