// A transition's sound starts as soon as its delay is reached, and a looping one plays again a second after each start,
// whether or not its last play has ended: the pick's bounce sounds once a second with assets longer than that. Each
// play asks the sound's name afresh.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double RepeatAfter = 1.0;

void PresentEverySecond(SoundComponent& self, double timeElapsed, int) {
    Game& game = self.game;
    if (timeElapsed < self.Delay.Get(game).value_or(0)) return;
    if (self.StartTime && !(self.Loop.IsSet(game) && game.Now() >= *self.StartTime + RepeatAfter)) return;
    self.voice = game.Slot->PlaySound(self.Asset.Get(game).value_or(""));
    self.StartTime = game.Now();
    ++self.LoopCount;
}

Ref<Component> Sound(Previous<&Transition::Sound> previous, Transition& self, Word asset, Flag loop, Number delay, bool stageAsset) {
    const Ref<Component> sound = previous(self, std::move(asset), std::move(loop), std::move(delay), stageAsset);
    sound->As<SoundComponent>().Present = PresentEverySecond;
    return sound;
}

Ref<Component> EnduringSound(Previous<&Transition::EnduringSound> previous, Transition& self, Word asset, Flag loop, Number delay) {
    const Ref<Component> sound = previous(self, std::move(asset), std::move(loop), std::move(delay));
    sound->As<SoundComponent>().Present = PresentEverySecond;
    return sound;
}

void Load(Game& game) {
    game.Transition->Sound.Wrap(Sound);
    game.Transition->EnduringSound.Wrap(EnduringSound);
}

const Module module{"Transition/Components", Load};

}  // namespace
}  // namespace rw
