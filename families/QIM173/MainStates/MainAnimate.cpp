// The win animation plays each winning block's 2x2 movie through its tile mapper while the winning blocks tilt flat
// towards the player and the others shrink; it lasts at least a second and is never skipped. The bonus stage's copy of the
// animation is taken after these changes and keeps the framework's animation.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// Drives the main stage's win animation one step per call, without a timeline of its own. The
// current angle and scale are read back from the flat mapper, moved a little and written through
// SetTileMapperValues, so the mappers themselves hold the progress. Winning blocks come from the
// act's awards, shrinking ones from the InactiveBlocks flags, which therefore have to be set
// beforehand. When the state is left, SettleBlocks puts the blocks at their end positions, however
// far the steps had come.
constexpr double ShrinkStep = 0.01125;
constexpr double ShortestAnimation = 1.0;

std::optional<std::string> GetMovieForPosition(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    Game& game = self.game;
    if (game.InBonus()) return previous(self, reel, segment);
    // In a partly wild block the name comes from a cell that is not wild, so the block plays the
    // movie of the symbol it stands for. If that cell is missing, the name is just "_2x2".
    const BlockCell named = BlocksOf(game).CheckForWild(reel, segment);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, named.reel, named.segment);
    return Cat(symbol ? game.Stage->GetSymbolName(*symbol) : "", "_2x2");
}

// The earlier body is not called in the main stage.
void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    Game& game = self.game;
    if (game.InBonus()) return previous(self);
    BlockUtility& blocks = BlocksOf(game);
    const BlockGeometry& settings = BlockGeometryOf(game);
    TileMappers& mappers = game.Ext<TileMappers>();
    for (const host::Award& award : game.CurrentAct().awards)
        for (const int block : BlocksOf(award)) {
            const BlockDefinition& definition = settings.BlockDefinitions[block + 1];
            const host::TileMapper& mapper = mappers.Flat(definition.TileMapperReel, definition.TileMapperSegment);
            if (mapper.xangle > 0) {
                double x = mapper.xangle - settings.angleDelta, y = mapper.yangle - settings.angleDelta;
                // The tilt stops at angleDelta and not at zero, and x decides for both angles.
                // With a delta of 2, an x angle of 5 goes to 3, then to 2, and stays there.
                if (x < settings.angleDelta) x = y = settings.angleDelta;
                blocks.SetTileMapperValues(definition.TileMapperReel, definition.TileMapperSegment, x, y, mapper.xscale, mapper.yscale);
            }
            const std::string movie = self.GetMovieForPosition(definition.DrawReel, definition.DrawSegment).value_or("");
            // Finished goes in as the last argument and comes back as the result, so each block's
            // drawing passes it on to the next.
            self.Finished = BlockSymbolOf(game).DrawBigSymbol(definition.DrawReel, definition.DrawSegment, movie, definition.TileMapperReel,
                                                              definition.TileMapperSegment, block + 1, self.Finished);
            // A win that began at 10.0 cannot finish at 10.4 but can at 11.0. A timer that is not
            // set counts as no time passed, which also holds the end back.
            if (self.Finished && game.Now() - self.animatestarttimer.value_or(game.Now()) < ShortestAnimation) self.Finished = false;
        }
    for (int block = 1; block <= settings.BlockDefinitions.size(); ++block) {
        if (!blocks.InactiveBlocks[block]) continue;
        const BlockDefinition& definition = settings.BlockDefinitions[block];
        const host::TileMapper& mapper = mappers.Flat(definition.TileMapperReel, definition.TileMapperSegment);
        // A block at its smallest is left alone, so its mappers are not sent again on every call.
        if (mapper.xscale <= settings.minBigSymbolScaleX) continue;
        double x = mapper.xscale - ShrinkStep, y = mapper.yscale - ShrinkStep;
        // Both scales snap together once x passes its limit. With a smallest x of 0.8, a scale of
        // 0.805 would become 0.79375 and is set to 0.8, with y at its own minimum.
        if (x < settings.minBigSymbolScaleX) x = settings.minBigSymbolScaleX, y = settings.minBigSymbolScaleY;
        blocks.SetTileMapperValues(definition.TileMapperReel, definition.TileMapperSegment, mapper.xangle, mapper.yangle, x, y);
    }
}

// In the main stage the earlier check is not even called, so nothing it does on a skip takes place
// there.
bool NeverSkip(Previous<&Animate::CheckForSkip> previous, Animate& self) {
    return self.game.InBonus() && previous(self);
}

// Leaving, early or not, every block settles: flat where shown, smallest where not.
std::string SettleBlocks(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    // The earlier body runs first because its answer is the state that really follows. As long as
    // that is still "animate", the blocks must keep their place in the movement.
    std::string state = previous(self, next);
    Game& game = self.game;
    if (state == "animate" || game.InBonus()) return state;
    BlockUtility& blocks = BlocksOf(game);
    const BlockGeometry& settings = BlockGeometryOf(game);
    TileMappers& mappers = game.Ext<TileMappers>();
    for (int block = 1; block <= settings.BlockDefinitions.size(); ++block) {
        const BlockDefinition& definition = settings.BlockDefinitions[block];
        const host::TileMapper& mapper = mappers.Flat(definition.TileMapperReel, definition.TileMapperSegment);
        // Each kind gets just the pair of values that its steps were changing: unlit blocks keep
        // their angles, and lit ones keep their scales.
        if (blocks.InactiveBlocks[block])
            blocks.SetTileMapperValues(definition.TileMapperReel, definition.TileMapperSegment, mapper.xangle, mapper.yangle,
                                       settings.minBigSymbolScaleX, settings.minBigSymbolScaleY);
        else
            blocks.SetTileMapperValues(definition.TileMapperReel, definition.TileMapperSegment, settings.angleDelta, settings.angleDelta,
                                       mapper.xscale, mapper.yscale);
    }
    return state;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.ProcessAnimations.Wrap(ProcessAnimations);
    animate.CheckForSkip.Wrap(NeverSkip);
    animate.FinishState.Wrap(SettleBlocks);
    animate.GetMovieForPosition.Wrap(GetMovieForPosition);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
