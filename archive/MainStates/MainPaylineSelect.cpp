// The older payline select draws the active paylines in every game of lines, whatever the layout and the publisher; on the
// development platform a spin press needs main credits above the bet, and one refused holds the state for that frame.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/PaylineSelect.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void OnStateStart(PaylineSelect& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    const StageUtility& stage = game.Utility();
    self.shouldDraw = !stage.CheckFeature("Ways") && !stage.CheckFeature("GroupPays");
}

// Credits equal to the bet take no spin here. A game that leaves a short bet to the host (its bet cover) sends a short
// press on, for the host to refuse.
bool SpinCovered(PaylineSelect& self) {
    Game& game = self.game;
    const Money& credits = game.MainUtility->credits;
    const Money bet = game.Stage->GetBet();
    return credits > bet || (credits < bet && BetCovered(game));
}

void Load(Game& game) {
    PaylineSelect& state = *game.MainStates.paylineSelect;
    state.OnStateStart = OnStateStart;
    state.SpinCovered = SpinCovered;
    state.holdOnRefusedSpin = true;
}

const Module module{"MainStates/MainPaylineSelect", Load};

}  // namespace
}  // namespace rw
