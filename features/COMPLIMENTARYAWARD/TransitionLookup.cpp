// Out of the bonus, the free games' win and the award together are measured against the stage's bet.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

std::string BonusToMain(Game& game) {
    const TransitionLookupTable& lookup = *game.Transition->Lookup;
    return game.Utility().winMeter + CompAwardOf(game).compAward > game.Utility().GetBet() ? lookup.MathScreenMovie
                                                                                           : lookup.BonusCompleteMovie;
}

void Load(Game& game) {
    game.Transition->Lookup->entries["Bonus"]["Main"] = BonusToMain;
}

const Module module{"TransitionLookup", Load};

}  // namespace
}  // namespace rw
