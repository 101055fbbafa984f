// The bonus's win animation slams on a spin press, as the main stage's does.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Canvas/Canvas.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<State> animate = game.BonusStates.Find("animate")) animate->DeriveNextState.Wrap(CanvasSlamOnPress);
}

const Module module{"Platform/Canvas/BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
