// The expansions' components: a movie drawn over one reel cell, which tells when it no longer plays, and a sound that plays
// once per reset, even one made to loop. Both use the current stage, not the shared assets.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/TransitionState.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

namespace rw {
namespace {

// A movie that the symbol surface lacks counts as finished at once.
void PresentMovie(Component& self, double, int layer) {
    CellPlace& place = self.Ext<CellPlace>();
    place.finished = !self.game.Symbol->Animate(place.Reel, place.Segment, AssetName(self.game, self), false, self.GetLayer(layer));
}

void ResetMovie(Component& self) {
    self.game.Stage->RewindMovie(AssetName(self.game, self));
    self.LoopCount = 0;
    self.Ext<CellPlace>().finished = false;
}

bool MovieIsDone(Component& self, double) {
    return self.game.Stage->MovieIsDone(AssetName(self.game, self));
}

Ref<Component> MakeMovie(Game& game, std::string_view asset, int reel, int segment) {
    const Ref<Component> movie = game.Transition->Movie(std::string(asset), false, 0.0);
    movie->Present = PresentMovie;
    movie->Reset = ResetMovie;
    movie->IsPresentationDone = MovieIsDone;
    CellPlace& place = movie->Ext<CellPlace>();
    place.Reel = reel;
    place.Segment = segment;
    return movie;
}

double SoundEnd(SoundComponent& self) {
    return self.StartTime.value_or(0) + self.game.Stage->GetSoundDuration(AssetName(self.game, self));
}

void ResetSound(SoundComponent& self) {
    self.voice = {};
    self.StartTime.reset();
    self.LoopCount = -1;
    self.Ext<SoundOnce>().HasPlayed = false;
}

void PresentSound(SoundComponent& self, double timeElapsed, int) {
    Game& game = self.game;
    SoundOnce& once = self.Ext<SoundOnce>();
    const bool due = !self.StartTime || (self.Loop.IsSet(game) && game.Now() >= SoundEnd(self));
    if (timeElapsed <= self.Delay.Get(game).value_or(0) || once.HasPlayed || !due) return;
    self.voice = game.Stage->PlaySound(AssetName(self.game, self));
    self.StartTime = game.Now();
    ++self.LoopCount;
    once.HasPlayed = true;
}

bool SoundIsDone(SoundComponent& self, double) {
    return self.StartTime && self.game.Now() >= SoundEnd(self);
}

void DestroySound(SoundComponent& self) {
    if (self.StartTime && self.game.Now() < SoundEnd(self)) self.game.Stage->StopVoice(self.voice);
}

Ref<Component> MakeSound(Game& game, std::string_view asset, bool loop, double delay) {
    const Ref<Component> sound = game.Transition->Sound(std::string(asset), loop, delay, true);
    sound->Reset = ResetSound;
    sound->Present = PresentSound;
    sound->IsPresentationDone = SoundIsDone;
    sound->Destroy = DestroySound;
    return sound;
}

void Load(Game& game) {
    ExpandingWilds& feature = ExpandingWildsOf(game);
    feature.MovieComponent = MakeMovie;
    feature.SoundComponent = MakeSound;
}

const Module module{"AssetComponents", Load};

}  // namespace
}  // namespace rw
