// The free spins end in the multiplier pick when the crown holds all five letters and the act carries a pick, whatever the
// transition that would have ended them; a retrigger never opens it. The crown counts from the fifth letter's landing, so
// an end that comes while its completion movie still plays opens the pick too.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

std::string PickWhenCrowned(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (transition == "Retrigger" || SpellingCrownOf(game).IsComplete() == Incomplete || PickActFault(game.CurrentAct()))
        return previous(self, transition);
    game.CurrentAct().nextStageKey.reset();
    game.BonusUtility->UnderscoreVoice = {};
    return EnterPick(game);
}

void Load(Game& game) {
    game.BonusUtility->finishAct->HandleTransition.Wrap(PickWhenCrowned);
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
