// The pre-show lasts one duration, with no paylines and no award groups, and ends with the payline layer set back.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/PreShow.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

Ref<State> Show(PreShow& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    if (self.ShouldAnimate()) self.Animate();
    stage.CommonRender();
    stage.DrawSymbols();
    const bool leave = game.Platform->Input->SpinPressed() || game.Now() - stage.timer > self.Duration;
    return self.DeriveNextState(leave ? "winCycle" : "preShow");
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    PickTransitionPlaying(self.game) = false;
    previous(self, before);
}

// The earlier end gives the underscore its volume back and starts the win cycle's roll-up, of the act's win without the
// held pick award.
void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    self.game.Stage->SetPaylineDepth(self.game.Layer("Payline"));
    previous(self, next);
}

void Load(Game& game) {
    PreShow& preShow = *game.MainStates.preShow;
    preShow.exec = Show;
    preShow.OnStateStart.Wrap(OnStateStart);
    preShow.OnStateEnd.Wrap(OnStateEnd);
    preShow.Ext<PreShowPick>().transitionPlaying = false;
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw::QIM199
