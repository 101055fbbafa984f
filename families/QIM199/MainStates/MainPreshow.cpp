// The pre-show lasts one duration, with no paylines and no award groups, and ends with the payline layer set back.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/PreShow.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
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

// In place of the earlier end: the payline layer set back and the win cycle's roll-up started, of the act's win without the
// held pick award. The underscore stays lowered until the roll-up ends, and the parse keeps its win sound.
void OnStateEnd(PreShow& self, State*) {
    Game& game = self.game;
    game.Stage->SetPaylineDepth(game.Layer("Payline"));
    game.VisibleSymbolAttr->ShowAll();
    StageUtility& stage = game.Utility();
    stage.GoToWinCycle();
    stage.CurrentLine = 1;
}

void Load(Game& game) {
    game.MainStates.preShow = extendWithId(game.MainStates.preShow, "QIM199.preShow");
    PreShow& preShow = *game.MainStates.preShow;
    preShow.exec = Show;
    preShow.OnStateStart.Wrap(OnStateStart);
    preShow.OnStateEnd = OnStateEnd;
    preShow.Ext<PreShowPick>().transitionPlaying = false;
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw::QIM199
