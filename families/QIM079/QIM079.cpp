// What the four-tier pick's modules share: the bookkeeping's place, the kinds of options, and the end of the pick.
#include "families/QIM079/QIM079.h"

#include "common/Game.h"

namespace rw::QIM079 {

PickProgression& PickProgressionOf(Game& game) {
    return game.Ext<PickProgression>();
}

PickProgression::Types KindOf(double option, int tier, int tiers) {
    using Types = PickProgression::Types;
    if (option < 0) return Types::Advance;
    if (option == 0) return Types::Grobble;
    return tier == tiers ? Types::Multiplier : Types::Credits;
}

bool IsTierPickAct(const host::Act& act) {
    return !act.optionsList.empty();
}

PickReveal& PickRevealOf(Game& game) {
    return *game.MainStates.Slot<PickReveal>("PickReveal");
}

// A Grobble on an earlier tier ends the pick as the last tier does: the host's pick list has nothing after it.
bool PickEndsWithTier(Game& game) {
    const PickProgression& pick = PickProgressionOf(game);
    if (pick.CurrentTier >= pick.NumberOfTiers) return true;
    for (const PickProgression::Choice& choice : pick.Choices)
        if (choice.Revealed && choice.Type == PickProgression::Types::Grobble) return true;
    return false;
}

}  // namespace rw::QIM079
