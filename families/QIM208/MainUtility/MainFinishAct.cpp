// The end of an act, with three differences from the framework's: the win cycle's loop sound is left to the win cycle's
// end, the next act is counted here at once rather than through the spin state's respin flag, and the developer tools'
// automated slam is not taken.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

constexpr std::string_view Id = "QIM208.finishAct";

std::string CountNextAct(FinishAct& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    ++utility.CurrentAct;
    game.Print("Next Act: {} out of {}", utility.CurrentAct, game.CurrentResult().acts.size());
    return self.StateAfterPresentation();
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.finishAct = extendWithId(main.finishAct, Id);
    FinishAct& finish = *main.finishAct;
    finish.EndWinLoop = [](FinishAct&) {};
    finish.GoToNextAct = CountNextAct;
    finish.honoursAutomatedSlam = false;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw::QIM208
