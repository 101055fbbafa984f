// A stepper game has no payline choice: the payline select goes straight back to idle.
#include "common/Game.h"
#include "common/MainStates/PaylineSelect.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"

namespace rw {
namespace {

Ref<State> Frame(PaylineSelect& self) {
    StageUtility& utility = self.game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    return self.DeriveNextState("idle");
}

void Load(Game& game) {
    game.MainStates.paylineSelect->exec = Frame;
}

const Module module{"MainStates/MainPaylineSelect", Load};

}  // namespace
}  // namespace rw
