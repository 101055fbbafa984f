// "WheelIntro": the transition from the win cycle to the wheel. The wheel and its stop are decided as it starts, and the
// wheel shows under the intro movie from the layout's midpoint on.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"

namespace rw::QIM243 {
namespace {

// Runs the intro movie as a transition state whose start, frames and end are wrapped here. The
// start builds the wheel, picks its stop and notes the time; each frame compares the clock with
// that time to bring in the wheel; the movie's completion leads to WheelSpin.
struct IntroStart {
    double startTime = 0;
};

std::string IntroMovie(Game& game) {
    // The transition receives this function uncalled, since the state it looks up is registered
    // only at the end of Load.
    return game.TransitionStates.Find(WheelIntro)->Ext<WheelIntroAssets>().IntroSpinMovie;
}

void StartIntro(Previous<&State::OnStateStart> previous, State& self, State* left) {
    Game& game = self.game;
    // Setup draws the stop wedge from the award, so the result is fixed before the spin module is
    // initialised.
    WheelProgressionOf(game).Setup();
    game.Event->Trigger("UnderScoreMusic:Stop");
    WaysUtility& ways = MainWays(game);
    // Stays set until the wheel's roll-up ends.
    ways.inRandomAward = true;
    ways.returnFromWheel = false;
    WheelSpinOf(game).InitWheel();
    self.Ext<IntroStart>().startTime = game.Now();
    previous(self, left);
    game.SystemText->SetMessage("", SystemText::Left, {});
}

Ref<State> IntroFrame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    // Called on every frame past the midpoint, not just once: with a start at 10 and a midpoint of
    // 1.5, on each frame later than 11.5.
    if (game.Now() - self.Ext<IntroStart>().startTime > WheelNumber(game, "TRANSITION_MIDPOINT")) WheelSpinOf(game).TransitionCallback();
    return previous(self);
}

void EndIntro(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    // Only the shown banner changes; the index in BannerHolder is untouched and still comes back
    // after the wheel.
    game.BannerManager->GoTo("Blank", true);
    game.BannerManager->WIN_BANNER_QTY = 0;
    previous(self, next);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.New({t.Position(t.Movie(IntroMovie), {0.0, 0.0}, Number(TransitionLayer(game, "TransitionIntoWheel")), {}),
               t.EnduringSound("TransitionIntroWheelSpin")},
              when.AssetComplete(1), std::nullopt);
    intro->NextState = std::string("WheelSpin");
    intro->Ext<WheelIntroAssets>();
    intro->OnStateStart.Wrap(StartIntro);
    intro->exec.Wrap(IntroFrame);
    intro->OnStateEnd.Wrap(EndIntro);
    game.TransitionStates[WheelIntro] = intro;
}

const Module module{"MainStates/WheelProgression/MainWheelIntro", Load};

}  // namespace
}  // namespace rw::QIM243
