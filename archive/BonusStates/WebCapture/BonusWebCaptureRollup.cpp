// "webCaptureRollUp": meters 2, 3 and 4 count up over three seconds (at once when slammed) to the act's new values, under
// the intro while it plays on and then the capture's loop; the capture is applied once, and the state asks the act's finish
// until it names the next state, as a roll-up that the finish slams first answers "invalid".
#include <utility>

#include "archive/BonusStates/WebCapture/WebCapture.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

const List<int> RolledUp{2, 3, 4};
constexpr double LoopX = 56, LoopY = -64;
constexpr int LoopLayer = 3;
constexpr double Slammed = 1.1;

// Whether the act's capture has been applied in this run of the state.
struct CaptureApplied {
    bool applied = false;
};

void OnStateStart(WebCaptureRollUp& self, State*) {
    Game& game = self.game;
    if (!self.ContinueIntroAnimation) {
        const int type = CaptureType(game);
        game.Stage->StopSound(WebCaptureOf(game).GetSoundForCapture(type));
        game.Stage->PlaySoundOnce(self.GetSoundForCapture(type));
    }
    self.RollupSlammed = false;
    self.Ext<CaptureApplied>().applied = false;
}

// The intro while it plays on, then the loop, rewound whenever it ends, with its sound.
void Present(WebCaptureRollUp& self, int type) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    WebCapture& intro = WebCaptureOf(game);
    if (self.ContinueIntroAnimation) {
        const std::string movie = intro.GetMovieForCapture(type);
        DrawIntro(game, movie);
        if (stage.MovieIsDone(movie)) {
            stage.RewindMovie(movie);
            stage.StopSound(intro.GetSoundForCapture(type));
            self.ContinueIntroAnimation = false;
        }
    }
    if (self.ContinueIntroAnimation) return;
    const double scale = CaptureMovieScale(game);
    const std::string loop = self.GetMovieForCapture(type);
    if (!stage.DrawMovie(loop, LoopX, LoopY, LoopLayer, scale, scale, {}, nullptr)) stage.RewindMovie(loop);
    stage.PlaySoundOnce(self.GetSoundForCapture(type));
}

// The meters take their new values, the capture's movies and sounds stop, and the act's capture counts as shown.
void Apply(WebCaptureRollUp& self, Act& act, int type) {
    Game& game = self.game;
    if (act.nextCaptureValue) SetCaptureMeters(game, RolledUp, *act.nextCaptureValue);
    WebCapture& intro = WebCaptureOf(game);
    StopCapture(game, intro.GetMovieForCapture(type), intro.GetSoundForCapture(type), self.GetMovieForCapture(type),
                self.GetSoundForCapture(type));
    act.nextCaptureValue.reset();
}

Ref<State> Frame(WebCaptureRollUp& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    Act& act = game.CurrentAct();
    const int type = CaptureType(game);
    bool& applied = self.Ext<CaptureApplied>().applied;
    if (!applied) Present(self, type);
    const double progress = self.RollupSlammed ? Slammed : (game.Now() - utility.timer) / self.TotalRollupTime;
    if (progress < 1) {
        if (act.nextCaptureValue) RollCaptureMeters(game, RolledUp, *act.nextCaptureValue, progress);
        return self.DeriveNextState(self.Name);
    }
    if (!std::exchange(applied, true)) Apply(self, act, type);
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
    CaptureMetersOf(game) = {};
}

const Module module{"BonusStates/WebCapture/BonusWebCaptureRollup", Load};

}  // namespace
}  // namespace rw
