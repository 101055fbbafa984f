// The bell's end always plays "BellTerm" and marks every cell of the act's awards for animation, so that they show their
// alternate statics; the bell sound plays on, and the cells stay shown or hidden as the bell left them. The bonus bell's
// end runs it too.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void MarkAwardCells(Game& game) {
    Grid<bool>& matrix = game.Utility().AnimateMatrix;
    for (const host::Award& award : game.CurrentAct().awards)
        for (const host::Cell& cell : award.involved) {
            List<bool>* const column = matrix.Find(cell.reel + 1);
            if (bool* const mark = column ? column->Find(cell.segment + 1) : nullptr) *mark = true;
        }
}

// The statics that the bell hid (PRESENTATION.BELL.HIDE_STATICS) stay hidden until the animation after it shows every cell.
// The flags the bell's start saved are dropped, or every bell would keep another copy of the cells.
void OnStateEnd(Bell& self, State*) {
    Game& game = self.game;
    game.Print("Bell term!");
    game.Stage->PlaySound("BellTerm");
    game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::show>());
    MarkAwardCells(game);
}

void Load(Game& game) {
    game.MainStates.bell->OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
