// The free spins bet and count the lines of the first bet level, whatever level the player chose.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

int FirstLevelLines(StageUtility& self) {
    return self.game.Stage->GetLinesInBetLevel(0);
}

Money FirstLevelBet(StageUtility& self) {
    StageUtility& utility = self.game.Utility();
    return Money::FromNumber(utility.GetBetMultiplier() * utility.GetNumberOfLines());
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.GetNumberOfLines = FirstLevelLines;
    bonus.GetBet = FirstLevelBet;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
