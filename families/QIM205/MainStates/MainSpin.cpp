// The spin checks the capture rule on every frame, and leads to "Capture" instead of the award parsing when the act
// captures without leading into the free games; with a free-games trigger the capture waits for the bell.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM205.spin";

Ref<State> CheckEveryFrame(State& self) {
    StageUtility& utility = self.game.Utility();
    CaptureUtility& capture = CaptureOf(utility);
    capture.captureMajor.clear();
    capture.CheckCapture();
    return self.Parent(Id).exec.Get()(self);
}

std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    Game& game = self.game;
    CaptureFlags& flags = CaptureFlagsOf(game);
    if (!game.InBonus() && game.CurrentAct().nextStageKey == "Bonus") flags.BellState = true;
    if (!flags.Capture || flags.BellState) return previous(self);
    game.MainUtility->timer = game.Now();
    return "Capture";
}

void ClearFlags(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    CaptureFlagsOf(self.game) = {};
    if (previous) previous(self, previousState);
}

void Load(Game& game) {
    const Ref<Spin> spin = extendWithId("spin", game.MainStates.Slot<Spin>("spin"), Id);
    spin->exec = CheckEveryFrame;
    spin->DetermineNextState.Wrap(DetermineNextState);
    spin->OnStateStart.Wrap(ClearFlags);
    game.MainStates.spin = spin;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
