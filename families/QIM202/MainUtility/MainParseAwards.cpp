// The preparation of the animation marks the cells of mixed-pay awards and rewinds their "Mix" movies. It leaves the
// message areas alone, and runs the superstack check where the stage keeps a stack list.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM202/QIM202.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void PrepareCell(Game& game, const host::Award& award, int reel, int segment) {
    StageUtility& utility = game.Utility();
    SymbolCell* const attributes = FindCell(utility.SymbolAttr(), reel, segment);
    const int* const symbol = FindCell(utility.VisibleSymbols, reel, segment);
    // A cell outside the visible window is skipped whole: it gets no win mark and nothing is
    // rewound for it.
    if (!attributes || !symbol) return;
    attributes->win = true;
    const bool mixed = award.type == MIXED_PAY && *symbol > 0;
    GameStage& stage = *game.Stage;

    const Ref<Animate> animate = game.StageState(&StageStates::animate);
    std::optional<std::string> movie = animate && animate->GetMovieForPosition ? animate->GetMovieForPosition(reel, segment) : std::nullopt;
    if (mixed && movie) {
        MixMatrixOf(utility).MixMatrix[reel][segment] = true;
        // The name is built from the symbol rather than by appending to the movie, because the
        // family's animate lookup already returns the "Mix" name for a marked cell. When a second
        // mixed-pay award covers the same cell, appending would give "HP1MixMix" for HP1.
        movie = stage.GetSymbolName(*symbol) + "Mix";
    }
    if (movie) {
        stage.RewindMovie(*movie);
        utility.AnimateMatrix.Grow(reel).Grow(segment) = true;
        attributes->animatedWin = true;
    }

    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    // The win cycle adds "Mix" by itself only while DrawAward has mixedSymbol set, which is not
    // the case here, so the suffix is put on by hand to rewind the movie that will be drawn.
    if (winCycle && winCycle->GetMovieForPosition)
        if (std::optional<std::string> cycleMovie = winCycle->GetMovieForPosition(reel, segment))
            stage.RewindMovie(mixed ? *cycleMovie + "Mix" : *cycleMovie);

    if (utility.tumbling)
        if (Explode* const explode = StageExplode(game); explode && explode->GetMovieForPosition)
            if (const std::optional<std::string> explodeMovie = explode->GetMovieForPosition(reel, segment, std::nullopt))
                stage.RewindMovie(*explodeMovie);
}

void HandleAnimate(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    // Award cells count from 0, the matrices from 1. A cell shared by several awards is prepared
    // once for each, and a plain award does not take back a mark set by a mixed one.
    for (const host::Award& award : awards)
        for (const host::Cell& cell : award.involved) PrepareCell(game, award, cell.reel + 1, cell.segment + 1);
    // The stack list is that of the stage in play, but the check itself is always the main
    // utility's.
    if (game.Utility().stackMovies && game.MainUtility->StackCheck) game.MainUtility->StackCheck();
}

void Load(Game& game) {
    game.MainUtility->parseAwards->HandleAnimate = HandleAnimate;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
