// A plainer movie component for the family's transitions: a shared movie at (0, 0), scale 1, untinted, for its duration;
// no delay, colour or place of its own.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// The slot finds the movie by asset name, so components naming the same asset share one playback,
// and resetting either rewinds both.
void Reset(Component& self) {
    self.game.Slot->RewindMovie(self.GetAsset());
    self.LoopCount = 0;
}

void Present(MovieComponent& self, double t, int layer) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const std::string asset = self.GetAsset();
    const std::optional<double> duration = self.Duration.Get(game);
    // Without a duration the movie is drawn at every t; with 0.75 it is drawn at t = 0.74 but no
    // longer at 0.75. The loop check below runs either way.
    if (!duration || *duration > t) slot.DrawMovie(asset, 0, 0, layer, 1, 1, {});
    // Each finished play is rewound and counted in the same call, so LoopCount holds completed
    // plays since Reset.
    if (self.Loop.IsSet(game) && slot.MovieIsDone(asset)) {
        slot.RewindMovie(asset);
        ++self.LoopCount;
    }
}

bool IsPresentationDone(Component& self, double) {
    return self.game.Slot->MovieIsDone(self.GetAsset());
}

// An unset asset gives an empty name.
std::string AssetOf(Component& self) {
    return self.Asset.Get(self.game).value_or(std::string());
}

Ref<Component> Movie(Transition& self, Word asset, Flag loop, Number duration, const MovieStart&) {
    const Ref<MovieComponent> movie = self.game.Make<MovieComponent>();
    movie->Asset = std::move(asset);
    movie->Loop = std::move(loop);
    movie->Duration = std::move(duration);
    movie->Reset = Reset;
    movie->Present = Present;
    movie->IsPresentationDone = IsPresentationDone;
    movie->GetAsset = AssetOf;
    return movie;
}

void Load(Game& game) {
    // Must be in place before Transitions builds its links, since t.Movie calls whichever builder
    // is set then.
    game.Transition->Movie = Movie;
}

const Module module{"Transition/Movie", Load};

}  // namespace
}  // namespace rw
