// The bell of an act into the free games goes on to the transform, which leads to the animation in its turn.
#include "common/Game.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<Bell> bell = extend("bell", Ref<Bell>(game.MainStates.bell));
    bell->ExitState = "transform";
    game.MainStates.bell = bell;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
