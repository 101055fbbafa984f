// The five-by-three template with a bonus stage of its own bezel and reel position, looping symbol movies, the meters
// lower, and the points of the intro, the total and the retrigger pop-ups.
#include "games/QIM029/StageReelSettings.h"

namespace rw {
namespace {

const Module module{"16X10_3X5_SETTINGS", LoadStageReelSettings};

}  // namespace
}  // namespace rw
