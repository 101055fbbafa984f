// "idle": the resting main stage, drawn each frame; the game's first idle raises "GameStart", each later one ends a spin.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/Idle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// "GameStart" belongs to the first idle of the game's life.
struct IdleMemory {
    bool gameStarted = false;
};

Ref<State> IdleFrame(Idle& self) {
    StageUtility& utility = self.game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    return self.DeriveNextState("idle");
}

void OnIdleStart(Idle& self, State*) {
    Game& game = self.game;
    game.Platform->Input->Enable(true);
    if (!std::exchange(game.Ext<IdleMemory>().gameStarted, true))
        game.Event->Trigger("GameStart");
    else
        game.SpinComplete = true;
}

void Load(Game& game) {
    game.Event->New("GameStart");
    const Ref<Idle> idle = game.Make<Idle>("idle");
    idle->exec = IdleFrame;
    idle->OnStateStart = OnIdleStart;
    game.MainStates.idle = idle;
}

const Module module{"MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
