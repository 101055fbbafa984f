// A single-act spin that awards the pick enters it once its win cycle ends.
#include "common/MainUtility/MainFinishAct.h"

#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

constexpr std::string_view Id = "QIM146.finishAct";

// A finish that holds the act ("invalid", while a roll-up runs) still holds it; the pick starts once the act may end.
std::string Finish(FinishAct& self, bool userInitiated) {
    std::string next = self.Parent(Id).CallFor(self, userInitiated);
    Game& game = self.game;
    if (next == "invalid" || !AwardsPick(game.CurrentAct()) || PickStageOf(game).pickWin <= 0) return next;
    if (game.CurrentResult().acts.size() <= 1) return "PickIntro";
    return next;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.finishAct = extendWithId(main.finishAct, Id);
    main.finishAct->exec = Finish;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
