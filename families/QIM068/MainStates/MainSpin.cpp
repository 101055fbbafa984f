// Once the reels stop, award parsing decides the next state only once: a state inserted after the spin is asked whether it
// takes the awards without being told a name, and award parsing then runs when it finishes. So the feature's breaking of
// super symbols runs once.
#include "common/MainStates/Spin.h"

namespace rw {
namespace {

std::string AskNoState(Spin&) {
    return {};
}

void Load(Game& game) {
    game.MainStates.spin->peekParseAwards = AskNoState;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
