// The stepper's bell dims the reels with the bell award's cells (or the bonus symbols) bright, and after the bell length
// goes straight to the win cycle with the roll-up started.
#include "common/Library/Debug.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

Ref<State> Frame(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    self.DrawDim();
    const double length = self.Length();
    if (game.Now() - utility.timer <= length) return self.DeriveNextState("bell");
    (*utility.GoToWinCycle)();
    return self.DeriveNextState("winCycle");
}

// The bell sound rings on into the win cycle.
void OnStateEnd(Bell& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    if (game.LYT.IsSet("SOUND.BELL_TERM")) game.Stage->PlaySound("BellTerm");
}

BrightCell SymbolShouldNotDim(Bell& self, int reel, int segment) {
    Game& game = self.game;
    if (const std::optional<host::Award>& award = game.MainUtility->Ext<StepperBell>().bellAward)
        return std::any_of(award->involved.begin(), award->involved.end(),
                           [&](const host::Cell& cell) { return cell.reel + 1 == reel && cell.segment + 1 == segment; });
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && game.Symbol->Attr(*symbol, "Bonus");
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.exec = Frame;
    bell.OnStateEnd = OnStateEnd;
    bell.SymbolShouldNotDim = SymbolShouldNotDim;
    game.Debug->Flags.SuppressAssetWarnings = false;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
