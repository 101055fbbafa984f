// A single-act spin that awards the pick enters it once its win cycle ends.
#include "common/MainUtility/MainFinishAct.h"

#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

constexpr std::string_view Id = "QIM146.finishAct";

// A running roll-up of the act goes on in the pick's loop.
std::string Finish(FinishAct& self, bool userInitiated) {
    std::string next = self.Parent(Id).CallFor(self, userInitiated);
    if (!PickFollowsAct(self.game)) return next;
    return "PickIntro";
}

// A spin press that ends the act asks the host for no new spin while the pick is still to play.
std::string CallNewBet(Previous<&FinishAct::CallNewBet> previous, FinishAct& self) {
    if (PickFollowsAct(self.game)) return "PickIntro";
    return previous(self);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.finishAct = extendWithId(main.finishAct, Id);
    main.finishAct->exec = Finish;
    main.finishAct->CallNewBet.Wrap(CallNewBet);
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
