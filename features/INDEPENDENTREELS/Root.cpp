// The independent-reels pack: the spinner that stages with the "Independent" math flag get, and the library, replay, award
// and overlay changes that make one-cell reels work where the framework expects one stop per reel.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"IndependentReelSpinner"});
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
