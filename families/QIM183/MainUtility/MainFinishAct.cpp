// An act that carries a climb pick hands over to the pick before its roll-up, its transition or its next act; after the
// pick, `returnFromPick` lets the same act's finish go on as the framework's.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {

// Back from the free games, the act's lists are those of its free-games pick.
bool ClimbPickPending(Game& game) {
    Act* const act = game.FindCurrentAct();
    return act && !act->pickedList.empty() && !MysteryOf(game).returnFromPick && !act->Ext<FreeGamesPickAct>().played;
}

namespace {

std::string GoPick(Game& game) {
    InitPickBonus(game);
    game.Print("go pick bonus");
    return "pickBonusIntro";
}

std::string Finish(Previous<&FinishAct::exec> previous, FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (game.TransitionPlaying || game.InBonus()) return previous(self, userInitiated);
    Act& act = game.CurrentAct();
    if (ClimbPickPending(game)) return GoPick(game);
    const bool returned = MysteryOf(game).returnFromPick;
    // An act flagged for the pick by the host alone goes to it once its roll-up is over and no transition is due.
    const bool rolledUp = game.RollupPlayer->index <= 0;
    if (act.Ext<ClimbPickAct>().pickBonus && !returned && !PickedBonusForCurrentAct(game) && rolledUp && !act.nextStageKey &&
        self.PlatformCanGoToNextAct())
        return GoPick(game);
    return previous(self, userInitiated);
}

void Load(Game& game) {
    game.MainUtility->finishAct->exec.Wrap(Finish);
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw::QIM183
