// The free spins bet and count the lines of the first bet level, whatever level the player chose: the stage's bet per
// line times those lines.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The host asks for a level's lines by its index from 0: index 0 is the first, highest, level.
constexpr int FirstBetLevel = 0;

int FirstLevelLines(StageUtility& self) {
    return self.game.Stage->GetLinesInBetLevel(FirstBetLevel);
}

// The host's bet covers the active lines; multiplied before it is divided, so that a whole bet per line stays exact.
Money FirstLevelBet(StageUtility& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int active = stage.GetActivePaylines();
    if (active <= 0) return stage.GetBet();
    return stage.GetBet() * game.Utility().GetNumberOfLines() / active;
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.GetNumberOfLines = FirstLevelLines;
    bonus.GetBet = FirstLevelBet;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
