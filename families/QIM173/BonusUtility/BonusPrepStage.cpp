// Entering the free games, a retrigger too, every block of the bonus stage is dimmed, drawn cell by cell and still, at its
// resting tilt and size.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "core/RunFirst.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM173.BonusPrepStage";

void Prepare(PrepStage& self, StageUtility&, GameStage&) {
    Game& game = self.game;
    BlockUtility& blocks = BlocksOf(*game.BonusUtility);
    ResetBlocks(blocks);
    const BlockGeometry& settings = BlockGeometryOf(game);
    for (int column = 1; column <= settings.numOfBigReels; ++column)
        for (int row = 1; row <= settings.numOfBigSegments; ++row)
            blocks.SetTileMapperValues(column, row, settings.defaultXangle, settings.defaultYangle, settings.defaultXscale,
                                       settings.defaultYscale);
}

void Load(Game& game) {
    RunFirst<Prepare>(game.BonusUtility->PrepStage, Id);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
