// What the four-tier pick's modules share: the bookkeeping's place, the kinds of options, and the end of the pick.
#include "families/QIM079/QIM079.h"

#include <algorithm>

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

// A Grobble on an earlier tier ends the tier like an advance; the pick goes on while the host's pick list holds further
// picks, and ends with the tier where it holds none, as the last tier does.
bool PickEndsWithTier(Game& game) {
    const PickProgression& pick = PickProgressionOf(game);
    if (pick.CurrentTier >= pick.NumberOfTiers) return true;
    const bool grobble = std::any_of(pick.Choices.begin(), pick.Choices.end(), [](const PickProgression::Choice& choice) {
        return choice.Revealed && choice.Type == PickProgression::Types::Grobble;
    });
    return grobble && !(pick.PickedList && pick.PickedList->Has(pick.ChoiceIndex + 1));
}

bool FaceDownPickLeft(const PickProgression& pick) {
    return std::any_of(pick.Choices.begin(), pick.Choices.end(), [](const PickProgression::Choice& choice) { return !choice.Revealed; });
}

}  // namespace rw::QIM079
