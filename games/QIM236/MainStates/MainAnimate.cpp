// A spin whose one award is the bonus symbol's goes from the animation straight to the end of the act, normally the
// transition into the free games, without a win cycle.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    std::string answer = previous(self, next);
    Game& game = self.game;
    const List<host::Award>& awards = game.CurrentAct().awards;
    if (answer != "winCycle" || awards.size() != 1 || awards[1].type != game.Stage->GetBonusSymbol()) return answer;
    // The stage's own end of the act, as no press asked for it: a running roll-up is not slammed, and an act that leads
    // nowhere keeps its win cycle rather than starting a spin unasked.
    StageUtility& utility = game.Utility();
    const std::string end = (*utility.finishAct)(false);
    // While a transition plays the act cannot end yet, and the answer is the win cycle itself, whose start pays the win.
    if (end == "invalid" || end == answer) return answer;
    // The win cycle that is passed over would have put a paying trigger's win on the meters.
    GoToWinCycle& winStart = *utility.GoToWinCycle;
    if (const Money win = winStart.ComputeWin(); win > 0) winStart.AddToMeters(win);
    return end;
}

void Load(Game& game) {
    game.MainStates.animate->FinishState.Wrap(FinishState);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
