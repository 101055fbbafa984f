// A tumbling act's win cycle opens on its first award that pays; an act into another stage opens on its first award.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

host::Award* GetFirstAward(Previous<&GoToWinCycle::GetFirstAward> previous, GoToWinCycle& self) {
    Game& game = self.game;
    if (!Tumbling(game)) return previous(self);
    StageUtility& utility = game.Utility();
    Act& act = game.CurrentAct();
    utility.CurrentLine = 1;
    host::Award* award = nullptr;
    utility.CurrentAward = 0;
    do {
        award = act.awards.Find(++utility.CurrentAward);
    } while (award && !(award->win > 0) && !act.nextStageKey);
    return award;
}

void Load(Game& game) {
    game.MainUtility->GoToWinCycle->GetFirstAward.Wrap(GetFirstAward);
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
