// Back from the free games, every bonus cell loops its symbol's "NoText" movie over a hidden resting symbol.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Extends the returnFromBonus state with an exec that runs the parent's first and then restyles
// the bonus cells. The next state that the parent chose is passed on unchanged.
constexpr std::string_view Id = "QIM206.returnFromBonus";

Ref<State> LoopBonusCells(State& self) {
    Game& game = self.game;
    const Ref<State> next = self.Parent(Id).exec.Get()(self);
    ForEachCell(game.Utility().VisibleSymbols, [&](int reel, int segment, int symbol) {
        if (!game.Symbol->Attr(symbol, "Bonus")) return;
        game.VisibleSymbolAttr->Hide(reel, segment);
        // The movie is named after the cell's own symbol, so a symbol named "BO2" plays
        // "BO2NoText".
        const std::string movie = Cat(game.Stage->GetSymbolName(symbol), "NoText");
        if (!game.Symbol->Animate(reel, segment, movie, false, {}, {}, {}, {}, {})) game.Stage->RewindMovie(movie);
    });
    return next;
}

void Load(Game& game) {
    // The Id given here must match the one passed to Parent in LoopBonusCells, which finds the
    // extended state by it.
    const Ref<ReturnFromBonus> state = extendWithId("returnFromBonus", game.MainStates.returnFromBonus, Id);
    state->exec = LoopBonusCells;
    game.MainStates.returnFromBonus = state;
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
