// The bell silences the respin music, turns the centre to the jackpot sign for a wild award, and keeps the base spin's
// multiplier wild numbered.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

// On entry the bell turns the flag left by HandleBell into multiplier 0, which brings up the sign
// in the touch screens' UI and blanks the overlay hook. Each frame then renders the scene, dims it
// and adds the number, until the bell's length has passed and the win cycle takes over. The 0
// stays until the burst state sets another value.
void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    if (RespinOf(game).bellIsWild) RespinOf(game).multiplier = 0;
    SetRespinUnderscoreVolume(game, 0);
}

Ref<State> Frame(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    self.DrawDim();
    const int* const centre = FindCell(utility.VisibleSymbols, 2, 2);
    if (utility.CurrentAct == 1 && centre && game.Stage->GetSymbolName(*centre) == "WD2")
        game.Symbol->Ext<MultiplierSymbol>().DrawMultiplierOverlay(2, 2, game.Layer("SymbolAnimation") + 1);
    const double length = self.Length();
    // The end itself still belongs to the bell: with a length of 3000 it holds at 3000 and leaves
    // on the first frame past it.
    if (game.Now() - utility.timer <= length) return self.DeriveNextState("bell");
    (*utility.GoToWinCycle)();
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.OnStateStart.Wrap(OnStateStart);
    bell.exec = Frame;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM246
