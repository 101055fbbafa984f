// The intro into the bonus takes the triggering act's target symbol for the bonus look, before the pick's intro starts.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "games/QIM082/QIM082.h"

namespace rw {
namespace {

// An act without a target symbol chooses no look: the bonus shows the assets of a bonus never entered, those of -1.
void TakeStackNumber(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    const PBMajorAct* const act = game.CurrentAct().FindExt<PBMajorAct>();
    game.BonusUtility->Ext<StackLook>().StackNumber = act && act->targetSymbol ? *act->targetSymbol : -1;
    previous(self, last);
}

void Load(Game& game) {
    game.TransitionStates["TransitionIntro"]->OnStateStart.Wrap(TakeStackNumber);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
