// The wheel turns to the fortune act's stop; there is no slam.
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// Entering the state starts the fortune reel spinner. The body then polls it on every run and
// moves on to fortuneSpinAnimate once Update returns true. In between, the state listens for
// Spinner:PullNewSymbol to play the landing sound.
void PlaySymbolLandSound(Game& game) {
    game.Slot->PlaySound("SndWheelLand");
}

void OnStateStart(FortuneState& self, State*) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    // Acts count from 1 and the wheel is act 1; a respin prize makes fortuneSpinAnimate step to
    // act 2.
    stage.CurrentAct = stage.CurrentAward = 1;
    (*FortuneReelSpinnerOf(game).Start)();
    stage._printAwardList();
    // Kept on the state because OnStateEnd must unregister this same handler.
    self.landSoundHandler = self.PlaySymbolLandSound;
    game.Event->Register("Spinner:PullNewSymbol", self.landSoundHandler);
    FernwickUIOf(game).SetQSMessage("QS_Spinning");
}

Ref<State> Body(FortuneState& self) {
    Game& game = self.game;
    game.Ext<FortuneSpin>().CommonRender();
    if (!(*FortuneReelSpinnerOf(game).Update)()) return self.DeriveNextState("invalid");
    game.Print("Spinning Done");
    return self.DeriveNextState("fortuneSpinAnimate");
}

void OnStateEnd(FortuneState& self, State*) {
    Game& game = self.game;
    game.Event->Unregister("Spinner:PullNewSymbol", self.landSoundHandler);
    FernwickUIOf(game).SetQSMessage("");
    // The loop began in fortuneSpinIdle, so it plays through the wait and the turn.
    game.Slot->StopSound("FWUnderscore");
}

void Load(Game& game) {
    const Ref<FortuneState> spin = AddFortuneState(game, "fortuneSpin");
    spin->PlaySymbolLandSound = PlaySymbolLandSound;
    spin->OnStateStart = OnStateStart;
    spin->exec = Body;
    spin->OnStateEnd = OnStateEnd;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainFortuneSpin", Load};

}  // namespace
}  // namespace rw
