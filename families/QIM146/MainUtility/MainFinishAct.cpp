// A single-act spin that awards the pick enters it once its win cycle ends.
#include "common/MainUtility/MainFinishAct.h"

#include "common/RollupPlayer.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

constexpr std::string_view Id = "QIM146.finishAct";

// The act's roll-up finishes first: the pick's reveals start roll-ups of their own.
std::string Finish(FinishAct& self, bool userInitiated) {
    std::string next = self.Parent(Id).CallFor(self, userInitiated);
    Game& game = self.game;
    if (!PickFollowsAct(game) || game.RollupPlayer->IsRollingUp()) return next;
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
