// "webCapture": the intro of the act's capture type over the reels, on the win box's layer at the settings' capture scale,
// for two seconds; then the meters roll up while the intro may play on. Only a game's own code enters it; this module loads
// the roll-up state too.
#include "archive/BonusStates/WebCapture/WebCapture.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr double TimeUntilRollup = 2.0;

Ref<State> Frame(WebCapture& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    const std::string intro = self.GetMovieForCapture(CaptureType(game));
    DrawIntro(game, intro);
    if (game.Now() < self.CaptureTime) return self.DeriveNextState(self.Name);
    WebCaptureRollUpOf(game).ContinueIntroAnimation = !game.Stage->MovieIsDone(intro);
    return self.DeriveNextState("webCaptureRollUp");
}

std::string IntroName(WebCapture&, int type) {
    return CaptureIntro(type);
}

double GetTimeUntilRollup(WebCapture&, int) {
    return TimeUntilRollup;
}

void Load(Game& game) {
    const Ref<WebCapture> state = game.Make<WebCapture>("webCapture");
    state->exec = Frame;
    state->OnStateStart = StartCaptureIntro;
    state->GetMovieForCapture = IntroName;
    state->GetSoundForCapture = IntroName;
    state->GetTimeUntilRollup = GetTimeUntilRollup;
    game.BonusStates.Add(state);
    game.Load("BonusStates/WebCapture/BonusWebCaptureRollup");
}

const Module module{"BonusStates/WebCapture/BonusWebCapture", Load};

}  // namespace

WebCapture& WebCaptureOf(Game& game) {
    const Ref<State> state = game.States().Find("webCapture");
    if (!state) Fail("the {} stage has no \"webCapture\" state", game.StageName());
    return state->As<WebCapture>();
}

double CaptureMovieScale(Game& game) {
    return ActiveSettings(game).Keys.Number("captureMovieScale");
}

void DrawIntro(Game& game, std::string_view movie) {
    const double scale = CaptureMovieScale(game);
    game.Stage->DrawMovie(movie, 0, 0, game.Layer("WinBox"), scale, scale, {}, nullptr);
}

}  // namespace rw
