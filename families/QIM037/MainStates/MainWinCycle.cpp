// The win cycle chooses the doubling per award: a wild plays "<wild>DoubleIntro" in each award that it completes with other
// symbols, and its own movie in an award of wilds alone. Fireworks celebrate.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool IsWild(Game& game, int reel, int segment) {
    return game.Symbol->Attr(game.Utility().VisibleSymbols[reel][segment], "Wild");
}

// Cells of the award count from 0.
bool AwardDoubles(Game& game, const host::Award& award) {
    for (const host::Cell& cell : award.involved)
        if (!IsWild(game, cell.reel + 1, cell.segment + 1)) return true;
    return false;
}

std::optional<std::string> DoublingPerAward(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const host::Award* const award = utility.ActInPlay().awards.Find(utility.CurrentAward);
    if (!award || !IsWild(game, reel, segment) || !AwardDoubles(game, *award)) return movie;
    return game.Stage->GetSymbolName(utility.VisibleSymbols[reel][segment]) + "DoubleIntro";
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition.Wrap(DoublingPerAward);
    winCycle.CelebrationMovie = "MobileCelebration_Fireworks";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
