// The family's start-up: the pick and its states, and the respin transition pair.
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

void Load(Game& game) {
    game.Load({"MainStates/MainPick", "MainStates/MainRespinTransitions"});
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
