// The spin takes the respin trigger and the random wilds' carrier out of the act before anything looks at its awards, and
// keeps the carrier's cells for the reveal. The wrap sits outside the respins pack's, which loads after the family's root.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "families/QIM172/QIM172.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

// The respin trigger is an award of type -1 without win. Backwards, so that of several carriers the one nearest the front gives the cells.
// During respins every zero-win award carries wilds, a bonus symbol's too.
void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    const bool respinning = !Respins(game).Inactive();
    for (int index = awards.size(); index >= 1; --index) {
        host::Award& award = awards[index];
        // An award without a symbol has no "Bonus": with no win it carries wilds like any other.
        if (award.type == -1) {
            // A paying award tied to no symbol, such as a jackpot, is not the respin trigger: taking it out would lose its win.
            if (award.win == 0) awards.Remove(index);
        } else if (award.win == 0 && (respinning || !game.Symbol->Attr(award.type, "Bonus"))) {
            RandomWildsOf(game.Utility()).Transforms = std::move(award.involved);
            awards.Remove(index);
        }
    }
}

// The earlier decision, the respins pack's included, sees the cleaned list: an act left without awards is one.
std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    List<host::Award>& awards = self.game.CurrentAct().awards;
    if (!awards.empty()) self.game.MainStates.spin->ModifyAwardList(awards);
    return previous(self);
}

void ClearTransforms(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    RandomWildsOf(self.game.Utility()).Transforms.reset();
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.ModifyAwardList = ModifyAwardList;
    spin.DetermineNextState.Wrap(DetermineNextState);
    spin.OnStateStart.Wrap(ClearTransforms);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
