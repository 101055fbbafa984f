// The main win cycle hands over to the pick bonus once all awards have been shown, or on the spin input; after a bonus it
// never settles on an award without cells.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"
#include "host/Host.h"

namespace rw::QIM151 {
namespace {

Ref<State> SubDeriveNextState(WinCycle& self, std::string_view name) {
    Game& game = self.game;
    std::string next(name);
    if (game.StageName() == "Main" && GlobalsOf(game).PickBonusAwarded &&
        (game.Utility().allAwardsShown || game.Platform->Input->SpinPressed())) {
        if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
        next = "pickBonusIntro";
    }
    Ref<State> state = self.DeriveNextState(next);
    if (next == "pickBonusIntro") game.UI_ACTIVE = false;
    return state;
}

host::Award* PassOverEmptyAward(Previous<&CycleAward::exec> previous, CycleAward& self, WinCycle& state) {
    host::Award* award = previous(self, state);
    Game& game = self.game;
    if (!award || !game.MainUtility->returnFromBonus || !award->involved.empty()) return award;
    List<host::Award>& awards = game.CurrentAct().awards;
    int& current = game.Utility().CurrentAward;
    current = current >= awards.size() ? 1 : current + 1;
    award = &awards[current];
    state.MarkWinningSegments(award);
    return award;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.SubDeriveNextState = SubDeriveNextState;
    winCycle.CycleAward->exec.Wrap(PassOverEmptyAward);
    winCycle.CelebrationPosition = {LayoutScenes(game).GetSceneFloat("CELEBRATION_OFFSET", "X"),
                                    LayoutScenes(game).GetSceneFloat("CELEBRATION_OFFSET", "Y")};
    winCycle.DrawWinIndicator = winCycle.DrawWinBox.Get();
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM151
