// The older finish act counts the next act itself, before the spin state starts it; otherwise it is the framework's.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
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

void Load(Game& game) {
    game.MainUtility->finishAct->GoToNextAct = GoToNextAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
