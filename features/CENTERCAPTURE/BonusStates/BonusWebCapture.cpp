// "webCapture": the capture intro of the act's type plays over the reels; the roll-up follows at the type's own moment,
// while the intro may still play on. The intro cannot be skipped.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

Ref<State> Frame(WebCapture& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    const bool playing =
        game.Stage->DrawMovie(self.GetMovieForCapture(CaptureType(game)), 0, 0, game.Layer("SymbolStatic") + 1, 1, 1, {}, nullptr);
    if (game.Now() < self.CaptureTime) return self.DeriveNextState(self.Name);
    WebCaptureRollUpOf(game).ContinueIntroAnimation = playing;
    return self.DeriveNextState("webCaptureRollUp");
}

std::string IntroName(WebCapture&, int type) {
    return CaptureIntro(type);
}

double TimeUntilRollup(WebCapture& self, int type) {
    return CaptureConfig::RollupDelay(self.game, type);
}

void Load(Game& game) {
    const Ref<WebCapture> state = game.Make<WebCapture>("webCapture");
    state->exec = Frame;
    state->OnStateStart = StartCaptureIntro;
    state->GetMovieForCapture = IntroName;
    state->GetSoundForCapture = IntroName;
    state->GetTimeUntilRollup = TimeUntilRollup;
    game.BonusStates.Add(state);
}

const Module module{"BonusStates/BonusWebCapture", Load};

}  // namespace
}  // namespace rw
