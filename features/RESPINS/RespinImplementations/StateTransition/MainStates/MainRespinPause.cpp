// "RespinPause": the respin meter before the first respin, for PAUSE_DURATION seconds or until spin is pressed.
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

void OnStateStart(RespinPause& self, State*) {
    Game& game = self.game;
    self.startTime = game.Now();
    MainRespins(game).RespinState = "pause";
    game.SystemText->Update->ClearAll();
}

// The act end may hold the act (a roll-up still running): the pause asks again every frame.
Ref<State> PauseFrame(RespinPause& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    const double pause = game.LYT.Number("FEATURE.RESPINS.PAUSE_DURATION");
    if (game.Now() > self.startTime + pause || PressedSpin(game)) return self.DeriveNextState((*utility.finishAct)(false));
    return self.DeriveNextState("invalid");
}

void OnStateEnd(RespinPause& self, State*) {
    MainRespins(self.game).RespinState = "loop";
}

void Load(Game& game) {
    const Ref<RespinPause> pause = game.Make<RespinPause>("RespinPause");
    pause->exec = PauseFrame;
    pause->OnStateStart = OnStateStart;
    pause->OnStateEnd = OnStateEnd;
    game.MainStates.Add(pause);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinPause", Load};

}  // namespace
}  // namespace rw
