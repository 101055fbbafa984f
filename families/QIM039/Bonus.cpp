// The free spins bet and count the lines of the first bet level, whatever level the player chose: the stage's bet per
// line times those lines.
#include "common/Game.h"
#include "common/Library/Bet.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The host asks for a level's lines by its index from 0: index 0 is the first, highest, level.
constexpr int FirstBetLevel = 0;

int FirstLevelLines(StageUtility& self) {
    return self.game.Stage->GetLinesInBetLevel(FirstBetLevel);
}

Money FirstLevelBet(StageUtility& self) {
    return BetOnLines(self.game, self.game.Utility().GetNumberOfLines());
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.GetNumberOfLines = FirstLevelLines;
    bonus.GetBet = FirstLevelBet;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
