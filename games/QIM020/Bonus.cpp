// The pick gate at the end of the free spins: a complete meter takes the bonus into the pick in place of its way out,
// unless it is retriggered. The gate wraps the collection pack's own, which the pack installs with the bonus stage's
// root, so that the free-spins win that the pick multiplies is always taken on the way in. A meter counts as complete
// for both gates only on an act that carries a pick: on any other, no pick could show, and the bonus ends as it would.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

bool CompleteWithPick(Previous<&PickCollection::IsComplete> previous, Game& game) {
    return previous(game) && !PickActFault(game.CurrentAct());
}

std::string PickWhenCollected(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (transition == "Retrigger" || !game.Ext<PickCollection>().IsComplete()) return previous(self, transition);
    game.CurrentAct().nextStageKey.reset();
    const std::string pick = EnterPick(game);
    game.Stage->PlaySound("UnderscoreTerm");
    game.Utility().UnderscoreVoice = {};
    return pick;
}

void Load(Game& game) {
    game.Ext<PickCollection>().IsComplete.Wrap(CompleteWithPick);
    game.BonusUtility->finishAct->HandleTransition.Wrap(PickWhenCollected);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
