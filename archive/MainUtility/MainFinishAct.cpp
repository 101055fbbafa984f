// The older finish act counts the next act itself, before the spin state starts it, and a roll-up holds the act while
// its pop-up still shows; otherwise it is the framework's.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string GoToNextAct(FinishAct& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    ++utility.CurrentAct;
    game.Print("Next Act: {} out of {}", utility.CurrentAct, game.CurrentResult().acts.size());
    return self.StateAfterPresentation();
}

bool RollupRuns(FinishAct& self) {
    return self.game.RollupPlayer->IsRollingUp();
}

void Load(Game& game) {
    FinishAct& finishAct = *game.MainUtility->finishAct;
    finishAct.GoToNextAct = GoToNextAct;
    finishAct.RollupRuns = RollupRuns;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
