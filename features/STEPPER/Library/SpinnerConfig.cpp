// A stepper reel has no buck: a still pause of 0.2 s, one symbol every 0.057 s, and a landing that dips in the direction of
// travel and then against it, by the layout's jiggle factor.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

MotionTable StepperMotion(double jiggle) {
    const double a = 0.180598 * jiggle, b = 0.191887 * jiggle, c = 0.217723 * jiggle;
    return {
        {"BuckUp", {{0, 0, 0, 0, 0.1}}},
        {"BuckDown", {{0, 0, 0, 0, 0.1}}},
        {"Advance", {{0, 0.33, 0.67, 1.0, 0.057}}},
        {"BounceDown", {{0, a, b, c, 0.050}, {c, b, a, 0, 0.040}}},
        {"BounceUp", {{0, -a, -b, -c, 0.050}, {-c, -b, -a, 0, 0.040}}},
    };
}

void Load(Game& game) {
    game.SpinnerConfig->states = StepperMotion(LayoutScenes(game).GetSceneFloat("SPINNER", "JIGGLE_FACTOR"));
}

const Module module{"Library/SpinnerConfig", Load};

}  // namespace
}  // namespace rw
