// Back from the free games, the main stage's winning super symbols break up for its win cycle and are put back as it ends;
// a bonus super symbol plays its movie without the text.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

bool From(const State* state, std::string_view name) {
    return state && state->Name == name;
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    if (!From(before, "levelUp")) Supers(self.game).ReplaceSuperSymbols(true);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (!From(next, "levelUp") && HasBreakUp(self.game)) Supers(self.game).RevertSuperSymbols();
}

void DrawSuperSymbolMovieAtPosition(WinCycle& self, int reel, int row, std::string_view movie, SuperSize size) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    std::string shown(movie);
    if (supers.IsSuperSymbol(reel, row) && game.Stage->CheckSymbolAttr(supers.GetSuperSymbol(reel, row).symbol, "Bonus")) shown += "NoText";
    if (!game.Symbol->Ext<SuperDraw>().Animate(reel, row, shown, size)) self.MoviesToRewind.insert(shown);
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(OnStateStart);
    state.OnStateEnd.Wrap(OnStateEnd);
    state.Ext<SuperWinCycle>().DrawSuperSymbolMovieAtPosition = DrawSuperSymbolMovieAtPosition;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
