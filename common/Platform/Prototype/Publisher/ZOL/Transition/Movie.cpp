// A transition movie plays on every display that has a movie of its name, and may be the stage's own rather than a shared
// asset: a fourth argument other than false or none says so, and the movie then starts at once.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Plays one movie in step on several displays. The owner, the stage or the slot, is the one whose
// movie decides when to loop and when the transition is done; the companions follow it. Movie
// marks the component and replaces its steps, Reset finds the owner and the companions, and
// Present draws on them. Reset must therefore run before Present and IsPresentationDone, which use
// what it stored in Displays.
Surface& Owner(Game& game, bool stageAsset) {
    if (stageAsset) return *game.Stage;
    return *game.Slot;
}

void Reset(Component& self) {
    Game& game = self.game;
    Displays& displays = self.Ext<Displays>();
    displays.Object = Owner(game, displays.isStageAsset);
    const std::string asset = self.GetAsset();
    displays.Object->RewindMovie(asset);
    // The companions are searched for once, by the asset's name at the first Reset, and kept for
    // later ones.
    if (!displays.DrawObjects) {
        List<Ref<Surface>>& companions = displays.DrawObjects.emplace();
        for (const Ref<Surface>& display : {game.Top, game.DigitalTopper, game.Kelpad})
            if (display->MovieExists(asset)) companions.push_back(display);
    }
    for (const Ref<Surface>& companion : *displays.DrawObjects) companion->RewindMovie(asset);
    self.LoopCount = 0;
}

void Present(MovieComponent& self, double t, int layer) {
    Game& game = self.game;
    Displays& displays = self.Ext<Displays>();
    const std::string asset = self.GetAsset();
    const std::optional<double> duration = self.Duration.Get(game);
    // Without a duration the movie is drawn for as long as it is presented; with a duration of 3
    // it is drawn while t is below 3.
    if (!duration || *duration > t) {
        const Point place = PlaceOf(self), scale = ScaleOf(self);
        const Tint color = ColorOf(self);
        const int depth = self.GetLayer(layer);
        game.TransitionPlaying = displays.Object->DrawMovie(asset, place.x, place.y, depth, scale.x, scale.y, color, nullptr);
        for (const Ref<Surface>& companion : *displays.DrawObjects)
            companion->DrawMovie(asset, place.x, place.y, depth, scale.x, scale.y, color, nullptr);
    }
    // The owner's end rewinds all displays together, so a companion whose movie has another length
    // cannot drift away.
    if (!self.Loop.IsSet(game) || !displays.Object->MovieIsDone(asset)) return;
    displays.Object->RewindMovie(asset);
    for (const Ref<Surface>& companion : *displays.DrawObjects) companion->RewindMovie(asset);
    ++self.LoopCount;
}

bool IsPresentationDone(Component& self, double) {
    return self.Ext<Displays>().Object->MovieIsDone(self.GetAsset());
}

Ref<Component> Movie(Previous<&Transition::Movie> previous, Transition& self, Word asset, Flag loop, Number duration,
                     const MovieStart& start) {
    // The common function gets an empty MovieStart, and the caller's is kept as the isStageAsset
    // flag, which Reset reads.
    const Ref<Component> movie = previous(self, std::move(asset), std::move(loop), std::move(duration), MovieStart{});
    movie->Ext<Displays>().isStageAsset = start.IsSet();
    movie->Reset = Reset;
    movie->Present = Present;
    movie->IsPresentationDone = IsPresentationDone;
    return movie;
}

void Load(Game& game) {
    game.Transition->Movie.Wrap(Movie);
}

const Module module{"Platform/Prototype/Publisher/ZOL/Transition/Movie", Load};

}  // namespace
}  // namespace rw
