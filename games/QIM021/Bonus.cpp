// The collection meter's gate at the end of the free spins opens the pick only on an act that carries one, and takes the
// free-spins win that the pick multiplies as it opens: the family takes it only on the way in through a pick act of its own.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

bool CompleteWithPick(Previous<&PickCollection::IsComplete> previous, Game& game) {
    return previous(game) && !PickActFault(game.CurrentAct());
}

std::string TakeTheFreeSpinsWin(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    PickCollection& gate = game.Ext<PickCollection>();
    const bool pick = !gate.PICK_TRANSITION.empty() && transition != "Retrigger" && gate.IsComplete();
    std::string next = previous(self, transition);
    if (pick) BonusWin(game) = WonInFreeGames(game);
    return next;
}

void Load(Game& game) {
    game.Ext<PickCollection>().IsComplete.Wrap(CompleteWithPick);
    game.BonusUtility->finishAct->HandleTransition.Wrap(TakeTheFreeSpinsWin);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
