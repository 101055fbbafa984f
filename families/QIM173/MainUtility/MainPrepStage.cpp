// Back in the main stage, the blocks that triggered the bonus and those still resting as big symbols stand flat at their
// resting size, and the rest tilted and shrunk; the trigger blocks are drawn cell by cell again.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Library/Stage.h"
#include "core/RunFirst.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM173.MainPrepStage";

void Prepare(PrepStage& self, StageUtility&, GameStage&) {
    Game& game = self.game;
    BlockUtility& blocks = BlocksOf(*game.MainUtility);
    BlockFlags trigger;
    for (const host::Award& award : game.MainUtility->ActInPlay().awards)
        if (IsTrigger(game, award))
            for (const int block : BlocksOf(award)) {
                blocks.BigSymbols[block + 1] = false;
                trigger[block + 1] = true;
            }
    const BlockGeometry& settings = BlockGeometryOf(game);
    for (int block = 1; block <= settings.BlockDefinitions.size(); ++block) {
        const BlockDefinition& definition = settings.BlockDefinitions[block];
        if (blocks.BigSymbols[block] || trigger[block])
            blocks.SetTileMapperValues(definition.TileMapperReel, definition.TileMapperSegment, settings.angleDelta, settings.angleDelta,
                                       settings.defaultXscale, settings.defaultYscale);
        else
            blocks.SetTileMapperValues(definition.TileMapperReel, definition.TileMapperSegment, settings.defaultXangle,
                                       settings.defaultYangle, settings.minBigSymbolScaleX, settings.minBigSymbolScaleY);
    }
}

void Load(Game& game) {
    RunFirst<Prepare>(game.MainUtility->PrepStage, Id);
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
