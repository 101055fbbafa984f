// Back from the free games on a stage that does not tumble, the bonus symbols loop "BO1Loop" and the other cells of the
// animate matrix their win-cycle movies, in place of the award cycle.
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void AnimateSymbols(ReturnFromBonus& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (utility.tumbling) return;
    const int bonus = game.Stage->GetBonusSymbol();
    ForEachCell(utility.VisibleSymbols, [&](int reel, int segment, int symbol) {
        std::optional<std::string> movie;
        if (symbol == bonus)
            movie = self.BonusMovie;
        else if (utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false))
            movie = game.MainStates.winCycle->GetMovieForPosition(reel, segment);
        if (!movie || !game.Stage->MovieExists(*movie)) return;
        game.VisibleSymbolAttr->Hide(reel, segment);
        game.Symbol->Animate(reel, segment, *movie, false, {}, {}, {}, {}, {});
        if (game.Stage->MovieIsDone(*movie)) game.Stage->RewindMovie(*movie);
    });
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.AnimateSymbols = AnimateSymbols;
    state.BonusMovie = "BO1Loop";
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
