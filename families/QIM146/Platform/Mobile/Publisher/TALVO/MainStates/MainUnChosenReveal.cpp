// The unchosen reveal slams its roll-up on the spin button.
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

void Load(Game& game) {
    ExtendUnChosenReveal(game, "QIM146.TALVO.UnChosenReveal", false);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainUnChosenReveal", Load};

}  // namespace
}  // namespace rw
