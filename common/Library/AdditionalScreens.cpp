// Cabinet layers draw, play and wait on the top screen, the topper and the button deck without asking whether the machine
// has them. Where it lacks one, a surface stands in that draws nothing, finds nothing and has every movie done.
#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

bool Done(Surface&) {
    return true;
}

bool Nothing(Surface&) {
    return false;
}

double None(Surface&) {
    return 0;
}

Voice Silence(Surface&) {
    return {};
}

std::string NoText(Surface&) {
    return {};
}

// Members without a result need no body: an empty hook does nothing.
void MakeEmpty(Surface& surface) {
    surface.SpriteExists = Nothing;
    surface.GetSpriteWidth = None;
    surface.GetSpriteHeight = None;
    surface.GetStringPixelWidth = None;
    surface.GetStringPixelHeight = None;
    surface.GetFullPathForId = NoText;
    surface.DrawMovieAlpha = Nothing;
    surface.DrawMovieRect = Nothing;
    surface.AnimatedFontIsDone = Done;
    surface.FontExists = Nothing;
    surface.DrawMovie = Nothing;
    surface.MovieExists = Nothing;
    surface.MovieIsDone = Done;
    surface.GetMovieTime = None;
    surface.GetMovieDuration = None;
    surface.GetMovieWidth = None;
    surface.GetMovieHeight = None;
    surface.DrawAnimation = Nothing;
    surface.AnimationIsDone = Done;
    surface.PlaySound = Silence;
    surface.IsSoundPlaying = Nothing;
    surface.SoundExists = Nothing;
    surface.GetSoundDuration = None;
    surface.GetSoundPosition = None;
    surface.GetPauseSound = Nothing;
}

void Load(Game& game) {
    for (Ref<Surface>* screen : {&game.Top, &game.DigitalTopper, &game.Kelpad}) {
        if (*screen) continue;
        *screen = game.Make<Surface>(nullptr);
        MakeEmpty(**screen);
    }
}

const Module module{"Library/AdditionalScreens", Load};

}  // namespace
}  // namespace rw
