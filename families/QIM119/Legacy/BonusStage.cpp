// The free-game strips and pictures hold placeholders: whatever reads them from the bonus stage (the spinner's strips, the
// anticipation's picture, picture copies) sees the chosen high and low symbols. The host evaluates the free games itself.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "families/QIM119/QIM119.h"
#include "host/Host.h"

namespace rw {
namespace {

int GetSymbolFromReel(GameStage& self, int reel, int stop) {
    return ChosenSymbol(self, Require(self.game.host.evaluator, "the host's evaluator").GetSymbolFromReel("Bonus", reel, stop));
}

// Without the host's picture the position keeps the symbol that it shows.
int GetReelPicture(GameStage& self, int act, int reel, int segment) {
    Game& game = self.game;
    const std::optional<int> symbol =
        Require(game.host.evaluator, "the host's evaluator").GetReelPicture("Bonus", self.spinsPlayed(), act, reel, segment);
    return symbol ? ChosenSymbol(self, *symbol) : game.BonusUtility->VisibleSymbols[reel][segment];
}

void Load(Game& game) {
    if (!game.BonusStage) return;
    game.BonusStage->GetSymbolFromReel = GetSymbolFromReel;
    game.BonusStage->GetReelPicture = GetReelPicture;
}

const Module module{"Legacy/BonusStage", Load};

}  // namespace
}  // namespace rw
