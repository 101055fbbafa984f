// The unchosen reveal slams its roll-up on the spin button, and shows a level gained in the act once the roll-up ends.
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

void Load(Game& game) {
    ExtendUnChosenReveal(game, "QIM146.VRX.UnChosenReveal", true);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainUnChosenReveal", Load};

}  // namespace
}  // namespace rw
