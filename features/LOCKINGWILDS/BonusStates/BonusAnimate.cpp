// The bonus animate state shows a locked cell with the locking movie, or with its level's locked asset.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int row) {
    Game& game = self.game;
    const LockingWildsHelper& helper = LockingWildsOf(game);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, row);
    std::string movie = symbol ? game.Stage->GetSymbolName(*symbol) : "";
    if (const int level = LockedLevel(game, reel, row))
        movie = helper.lockedSymbolAnimate || helper.UpgradingWilds ? LockedAssetOf(game, level) : helper.LockingAsset;
    if (movie.empty() || !game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    game.BonusStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
