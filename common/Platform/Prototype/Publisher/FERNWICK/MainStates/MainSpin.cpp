// A queued feature spin whose feature differs from the last one's opens with the feature's transition, before its reels start;
// one that wins nothing goes straight on to the next.
#include "common/MainStates/Spin.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

Ref<State> Body(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    const std::optional<std::string> pending = Fortune(game).nextFeature;
    if (!pending) return previous(self);
    FernwickUIOf(game).SetQSMessage(Cat("QS_", *pending));
    return self.DeriveNextState(Fortune(game).GoToFeatureTransition("spin", *pending, std::nullopt));
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    if (!Fortune(self.game).nextFeature) previous(self, last);
}

// A feature spin that wins nothing goes on to the next act's spin: the state stays the same, so it starts again in place.
void ReturnToSpin(Spin& self, std::string_view next) {
    if (next == "spin" && Fortune(self.game).inFortuneSpin) RestartSpinInPlace(self);
}

void Load(Game& game) {
    // A game may have a spin state of its own kind: the feature transition needs only the state's own members.
    const Ref<State> spin = game.MainStates.Find("spin");
    if (!spin) return;
    spin->exec.Wrap(Body);
    spin->OnStateStart.Wrap(OnStateStart);
    spin->TransitionCallback = DrawStateBeneath;
    if (Spin* const standard = spin->TryAs<Spin>()) standard->ReturnToSpin = ReturnToSpin;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
