// The older payline select draws the active paylines in every game of lines, whatever the layout and the publisher, and a
// spin press that the development platform refuses for want of credits holds it for that frame.
#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/PaylineSelect.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void OnStateStart(PaylineSelect& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    const StageUtility& stage = game.Utility();
    self.shouldDraw = !stage.CheckFeature("Ways") && !stage.CheckFeature("GroupPays");
}

void Load(Game& game) {
    PaylineSelect& state = *game.MainStates.paylineSelect;
    state.OnStateStart = OnStateStart;
    state.holdOnRefusedSpin = true;
}

const Module module{"MainStates/MainPaylineSelect", Load};

}  // namespace
}  // namespace rw
