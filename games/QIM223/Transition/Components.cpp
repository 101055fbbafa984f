// Transition sounds that loop through the host's own loop, and start again while their state runs when they do not loop. A
// looping sound is stopped with its state, since the host would otherwise play it on.
#include "common/Transition/Components.h"

#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

std::string AssetOf(const SoundComponent& self) {
    return self.Asset.Get(self.game).value_or("");
}

bool StillSounding(SoundComponent& self) {
    return self.StartTime && self.game.Now() < *self.StartTime + self.game.Slot->GetSoundDuration(AssetOf(self));
}

void PresentSound(SoundComponent& self, double t) {
    Game& game = self.game;
    const std::string asset = AssetOf(self);
    if (t <= self.Delay.Get(game).value_or(0) || game.Slot->IsSoundPlaying(asset)) return;
    self.voice = game.Slot->PlaySound(asset, self.Loop.IsSet(game) ? "loop" : "");
    self.StartTime = game.Now();
    ++self.LoopCount;
}

void DestroySound(SoundComponent& self) {
    if (self.StartTime && (self.Loop.IsSet(self.game) || StillSounding(self))) self.game.Slot->StopVoice(self.voice);
}

Ref<Component> HostLooped(Ref<Component> component) {
    component->As<SoundComponent>().Present = PresentSound;
    return component;
}

Ref<Component> Sound(Previous<&Transition::Sound> previous, Transition& self, Word asset, Flag loop, Number delay, bool stageAsset) {
    Ref<Component> sound = HostLooped(previous(self, std::move(asset), std::move(loop), std::move(delay), stageAsset));
    sound->As<SoundComponent>().Destroy = DestroySound;
    return sound;
}

Ref<Component> EnduringSound(Previous<&Transition::EnduringSound> previous, Transition& self, Word asset, Flag loop, Number delay) {
    return HostLooped(previous(self, std::move(asset), std::move(loop), std::move(delay)));
}

void Load(Game& game) {
    game.Transition->Sound.Wrap(Sound);
    game.Transition->EnduringSound.Wrap(EnduringSound);
}

const Module module{"Transition/Components", Load};

}  // namespace
}  // namespace rw
