// The family's three transitions made anew on the framework's lookup, their texts fading by the layout's times as they
// stand at each frame.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    MakeFreeGameTransitions(game, true);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
