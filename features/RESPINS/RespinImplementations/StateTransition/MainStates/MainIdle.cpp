// After a respin sequence, and until the next paid spin, idle swaps the game-over text and the total win every 3 seconds.
#include "common/MainStates/Idle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/SystemText.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// While returnFromFeature is set on the main stage, idle alternates two system texts. OnStateStart
// sets the first deadline and which text comes first; IdleFrame draws the stage, swaps the text
// once the deadline has passed and then asks for the next state. The RespinIdle extension holds
// the deadline and the toggle between frames.
constexpr double SwapSeconds = 3;

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    if (InMainStage(game) && MainRespins(game).returnFromFeature) {
        game.Print("Return from feature");
        RespinIdle& idle = self.Ext<RespinIdle>();
        idle.nextSystemTextCycle = game.Now() + SwapSeconds;
        // True picks the game-over text for the first swap: entered at 10 seconds, idle shows it
        // just after 13 and the total win after 16.
        idle.showingGamePays = true;
    }
    previous(self, last);
}

Ref<State> IdleFrame(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    RespinIdle& idle = self.Ext<RespinIdle>();
    if (InMainStage(game) && MainRespins(game).returnFromFeature && game.Now() > idle.nextSystemTextCycle) {
        SystemTextUpdate& text = *game.SystemText->Update;
        if (idle.showingGamePays)
            text.GameOverWinCycle();
        else
            text.ShowTotalWin(game.MainUtility->winMeter, false);
        idle.showingGamePays = !idle.showingGamePays;
        // Counted from now, not from the old deadline, so a late frame delays the next swap
        // instead of shortening it.
        idle.nextSystemTextCycle = game.Now() + SwapSeconds;
    }
    return self.DeriveNextState("idle");
}

void Load(Game& game) {
    State& idle = *game.MainStates.idle;
    idle.exec = IdleFrame;
    idle.OnStateStart.Wrap(OnStateStart);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
