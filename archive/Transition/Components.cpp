// The older generation's components are the current ones but for two: a sound starts its play without asking whether its
// asset already plays, and a place is given to the component named alone, without a layer or a scale, so that a modifier's
// child is placed before it is wrapped.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

Ref<Component> Sound(Previous<&Transition::Sound> previous, Transition& self, Word asset, Flag loop, Number delay, bool stageAsset) {
    const Ref<Component> sound = previous(self, std::move(asset), std::move(loop), std::move(delay), stageAsset);
    sound->As<SoundComponent>().AsksIfPlaying = false;
    return sound;
}

Ref<Component> EnduringSound(Previous<&Transition::EnduringSound> previous, Transition& self, Word asset, Flag loop, Number delay) {
    const Ref<Component> sound = previous(self, std::move(asset), std::move(loop), std::move(delay));
    sound->As<SoundComponent>().AsksIfPlaying = false;
    return sound;
}

Ref<Component> Position(Transition&, const Ref<Component>& component, const PointValues& position, std::optional<Number>,
                        const std::optional<ScaleValues>&) {
    component->Position = PositionValues{position};
    return component;
}

void Load(Game& game) {
    Transition& transition = *game.Transition;
    transition.Sound.Wrap(Sound);
    transition.EnduringSound.Wrap(EnduringSound);
    transition.Position = Position;
}

const Module module{"Transition/Components", Load};

}  // namespace
}  // namespace rw
