// "hold": a bonus state that layers enter to keep the current award under a transition, then resume its win cycle.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> Hold(State& self) {
    Game& game = self.game;
    game.CurrentAct().nextStageKey.reset();
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    return self.DeriveNextState(game.TransitionPlaying ? "hold" : "winCycle");
}

void Load(Game& game) {
    const Ref<State> hold = game.Make<State>("hold");
    hold->exec = Hold;
    game.BonusStates.hold = hold;
}

const Module module{"BonusStates/BonusHold", Load};

}  // namespace
}  // namespace rw
