// What the game's cell spinner and upgrades share: the spinner's fields, movie slots and the marked cells.
#include "games/QIM234/QIM234.h"

#include "common/Library/Stage.h"

namespace rw {

CellSpinner& CellSpinnerOf(Game& game) {
    return IndependentSpinnerOf(game).Ext<CellSpinner>();
}

int MovieSlot(Game& game, int reelIndex) {
    return Modulo(reelIndex - 1, CellSpinnerOf(game).maxReelPlaying) + 1;
}

bool IsMarked(Game& game, int reel, int segment) {
    return CellSpinnerOf(game).UpgradeMatrix.contains(CellRecord(game, reel, segment).reelIndex);
}

bool AnyCellMarked(Game& game) {
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
            if (IsMarked(game, reel, segment)) return true;
    return false;
}

int UpgradeOffset(Game& game) {
    return game.Stage->GetSymbolAtAttr("Split", 1) - game.Stage->GetSymbolAtAttr("Major", 1);
}

}  // namespace rw
