// "webCaptureRollUp": the meters that the act captured count up to their new values over three seconds, under the capture's
// loop movie once its intro is over; then the bonus goes on at once, without the win cycle again.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

// Entry settles the sound, then each frame draws the stage and the capture movie and moves the
// meters by the share of time elapsed. ContinueIntroAnimation, set by the webCapture state before
// it hands over, tells whether the intro still has to play out here. RollupSlammed cuts the count
// short. When the count ends, the final values are set, movies and sounds stop, and finishAct
// picks the next state.
void OnStateStart(WebCaptureRollUp& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int type = CaptureType(game);
    if (!self.ContinueIntroAnimation) {
        stage.StopSound(CaptureIntro(type));
        const std::string loop = self.GetSoundForCapture(type);
        stage.PlaySoundOnce(loop);
    }
    // Cleared on entry, or a slam of one capture would end the next one at once.
    self.RollupSlammed = false;
}

Ref<State> Frame(WebCaptureRollUp& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    const int type = CaptureType(game);
    const std::string intro = CaptureIntro(type), loop = self.GetMovieForCapture(type), loopSound = self.GetSoundForCapture(type);
    const int layer = game.Layer("SymbolStatic") + 1;
    // DrawMovie returning false means the intro is over; the flag drops and the loop starts in the
    // same frame, so no frame goes without a movie.
    if (self.ContinueIntroAnimation && !stage.DrawMovie(intro, 0, 0, layer, 1, 1, {}, nullptr)) {
        stage.RewindMovie(intro);
        stage.StopSound(intro);
        self.ContinueIntroAnimation = false;
    }
    if (!self.ContinueIntroAnimation) {
        if (!stage.DrawMovie(loop, 0, 0, layer, 1, 1, {}, nullptr)) stage.RewindMovie(loop);
        stage.PlaySoundOnce(loopSound);
    }

    Act& act = game.CurrentAct();
    const std::map<int, Money>& next = NextCaptureValue(act);
    // 1.5 seconds into a TotalRollupTime of 3 gives 0.5. A slam gives 1.1, which like any value
    // from 1 up ends the count.
    const double fraction = self.RollupSlammed ? 1.1 : (game.Now() - utility.timer) / self.TotalRollupTime;
    if (fraction < 1) {
        RollCaptureMeters(game, CaptureConfig::Meters(game), next, fraction);
        return self.DeriveNextState(self.Name);
    }
    SetCaptureMeters(game, CaptureConfig::Meters(game), next);
    StopCapture(game, intro, intro, loop, loopSound);
    // Must come before finishAct, which answers "webCapture" again while the act still holds this
    // value. The reference next is invalid from here on.
    act.nextCaptureValue.reset();
    return self.DeriveNextState((*utility.finishAct)(true));
}

std::string LoopName(WebCaptureRollUp&, int type) {
    return CaptureLoop(type);
}

void Load(Game& game) {
    const Ref<WebCaptureRollUp> state = game.Make<WebCaptureRollUp>("webCaptureRollUp");
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    state->GetMovieForCapture = LoopName;
    state->GetSoundForCapture = LoopName;
    game.BonusStates.Add(state);
}

const Module module{"BonusStates/BonusWebCaptureRollup", Load};

}  // namespace
}  // namespace rw
