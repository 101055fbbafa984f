// Out of the bonus, the main stage's pick win is no part of the bonus total that decides the math screen.
#include "common/TransitionLookup.h"

#include "common/PrizeBet.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM124/QIM124.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {

Money NetBonusWin(Game& game) {
    return game.BonusUtility->winMeter - SuperSelectOf(*game.MainUtility).pickWinAmount;
}

namespace {

std::string BonusToMain(Game& game) {
    TransitionLookupTable& table = *game.Transition->Lookup;
    return NetBonusWin(game) > PrizeBetOf(*game.MainUtility).GetBetNew() ? table.MathScreenMovie : table.BonusCompleteMovie;
}

void Load(Game& game) {
    game.Transition->Lookup->entries["Bonus"]["Main"] = BonusToMain;
}

const Module module{"TransitionLookup", Load};

}  // namespace
}  // namespace rw
