// Award parsing rewinds each winning cell's explode movie as well as its upgrade movie.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/UPGRADEONRETUMBLE/UpgradeOnRetumble.h"

namespace rw {
namespace {

// Runs the PrepMovie body that was in place before, then, while tumbling, rewinds the cell's
// explode movie under the name that the explode state's GetMovieForPosition gives, skipping cells
// without one.
void PrepMovie(ParseAwards& self, std::optional<std::string_view> movie, int reel, int segment) {
    Game& game = self.game;
    game.MainUtility->parseAwards->Ext<UpgradePrepMovie>().upgradeOnRetumble_PrepMovie(self, movie, reel, segment);
    if (!Tumbling(game)) return;
    if (Explode* const explode = StageExplode(game))
        if (const std::optional<std::string> explodes = explode->GetMovieForPosition(reel, segment, true))
            game.Stage->RewindMovie(*explodes);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    // The earlier body must be saved before the next line replaces it, or PrepMovie would call
    // itself without end.
    parse.Ext<UpgradePrepMovie>().upgradeOnRetumble_PrepMovie = parse.PrepMovie;
    parse.PrepMovie = PrepMovie;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
