// Out of the bonus on the social publisher, the free games' win and the award are measured against the tournament's bet in
// a tournament.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

std::string BonusToMain(Game& game) {
    const TransitionLookupTable& lookup = *game.Transition->Lookup;
    return game.Utility().winMeter + CompAwardOf(game).compAward > OneBet(game) ? lookup.MathScreenMovie : lookup.BonusCompleteMovie;
}

void Load(Game& game) {
    game.Transition->Lookup->entries["Bonus"]["Main"] = BonusToMain;
}

const Module module{"Platform/Mobile/Publisher/VRX/TransitionLookup", Load};

}  // namespace
}  // namespace rw
