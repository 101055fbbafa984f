// The win cycle steps every 2 s and passes over the mystery awards, which the reveal shows after the explosion.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

// One full pass at most: an act whose awards are all mystery awards ends on one of them rather than cycling for ever.
host::Award* SkipMysteryAwards(Previous<&CycleAward::exec> previous, CycleAward& self, WinCycle& state) {
    Game& game = self.game;
    const int count = game.CurrentAct().awards.size();
    host::Award* award = previous(self, state);
    for (int tries = 1; award && IsMysteryAward(game, *award) && tries < count; ++tries) award = previous(self, state);
    return award;
}

// No "N2Explode" sound: the explosion plays the second award's.
void NoN2Explode(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    if (previous) previous(state, next);
    Game& game = state.game;
    StageUtility& utility = game.Utility();
    const List<host::Award>& awards = game.CurrentAct().awards;
    if (utility.highestWin && game.Stage->GetSymbolName(*utility.highestWin) == "N2" && awards.size() >= 2)
        utility.highestWin = awards[2].type;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CycleLength = 2.0;
    winCycle.CycleAward->exec.Wrap(SkipMysteryAwards);
    winCycle.OnStateEnd.Wrap(NoN2Explode);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
