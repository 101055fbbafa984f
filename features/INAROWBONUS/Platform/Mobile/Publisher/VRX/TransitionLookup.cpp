// The social publisher rebuilt the bonus's way out: the summary goes in front of its choice too.
#include "common/TransitionLookup.h"

#include "common/TransitionState.h"
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallSummaryLookup(game);
}

const Module module{"Platform/Mobile/Publisher/VRX/TransitionLookup", Load};

}  // namespace
}  // namespace rw
