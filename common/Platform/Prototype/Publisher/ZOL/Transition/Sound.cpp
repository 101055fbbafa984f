// A transition sound that may be the stage's own rather than a shared asset. Games that want it load this module.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Plays a sound from the stage or the slot, whichever Reset chose, so Reset comes first. Present
// starts it after the delay and notes the time, and End adds the sound's length to that time. The
// end of the transition, the next loop and the need to stop a voice in Destroy are all judged by
// this clock.
Surface& Owner(SoundComponent& self) {
    return *self.Ext<Displays>().Object;
}

// StartTime must be set, so the callers test it first. A start at 10 with a length of 2.5 ends at
// 12.5.
double End(SoundComponent& self) {
    return *self.StartTime + Owner(self).GetSoundDuration(self.GetAsset());
}

void Reset(SoundComponent& self) {
    Game& game = self.game;
    Displays& displays = self.Ext<Displays>();
    displays.Object = displays.isStageAsset ? Ref<Surface>(game.Stage) : Ref<Surface>(game.Slot);
    self.voice = {};
    self.StartTime.reset();
    // The first play raises this to 0, so it counts repeats and not plays.
    self.LoopCount = -1;
}

void Present(SoundComponent& self, double t, int) {
    Game& game = self.game;
    Surface& owner = Owner(self);
    const std::string asset = self.GetAsset();
    const bool due = !self.StartTime || (self.Loop.IsSet(game) && game.Now() >= End(self));
    // With no delay the sound starts as soon as t is above 0. If the owner is already playing this
    // asset, the start waits for a later call.
    if (t <= self.Delay.Get(game).value_or(0) || !due || owner.IsSoundPlaying(asset)) return;
    self.voice = owner.PlaySound(asset);
    self.StartTime = game.Now();
    ++self.LoopCount;
}

bool IsPresentationDone(SoundComponent& self, double) {
    return self.StartTime && self.game.Now() >= End(self);
}

void Destroy(SoundComponent& self) {
    // Stops its own voice only, and only if the sound has begun and its time is not yet up.
    if (self.StartTime && self.game.Now() < End(self)) Owner(self).StopVoice(self.voice);
}

std::string AssetOf(Component& self) {
    return self.Asset.Get(self.game).value_or("");
}

Ref<Component> Sound(Previous<&Transition::Sound> previous, Transition& self, Word asset, Flag loop, Number delay, bool stageAsset) {
    const Ref<Component> sound = previous(self, std::move(asset), std::move(loop), std::move(delay), false);
    sound->Ext<Displays>().isStageAsset = stageAsset;
    sound->GetAsset = AssetOf;
    sound->Reset = Reset;
    sound->Present = Present;
    sound->IsPresentationDone = IsPresentationDone;
    sound->Destroy = Destroy;
    return sound;
}

void Load(Game& game) {
    game.Transition->Sound.Wrap(Sound);
}

const Module module{"Platform/Prototype/Publisher/ZOL/Transition/Sound", Load};

}  // namespace
}  // namespace rw
