#pragma once

#include "core/List.h"

// A pick played tier by tier from the host's fixed lists: `optionsList` holds every tier's options one tier after the
// other, `pickedList` every tier's picks in the same way, each a 0-based index into `optionsList`. The player's touches only
// decide where the values show.
namespace rw {

struct TierShape {
    // Spots on the tier, and picks the player makes there.
    int spots = 0;
    int picks = 0;
};

struct TierOption {
    double value = 0;
    bool chosen = false;
    // The spot, from 1, where a pick uncovered it; 0 while hidden.
    int spot = 0;
};

struct PickTier {
    // Options 1 to `spots` of the tier; a missing host value reads as 0.
    List<TierOption> options;
    // For pick k of the tier, the option number on the tier, from 1; 0 where the host's pick is missing or lies outside the
    // tier, which uncovers nothing.
    List<int> picked;
};

inline List<PickTier> SplitTiers(const List<TierShape>& shape, const List<double>& options, const List<int>& picked) {
    List<PickTier> tiers;
    int optionsBefore = 0, picksBefore = 0;
    for (const TierShape& each : shape) {
        PickTier tier;
        for (int i = 1; i <= each.spots; ++i) {
            const double* const value = options.Find(optionsBefore + i);
            tier.options.push_back({.value = value ? *value : 0});
        }
        for (int k = 1; k <= each.picks; ++k) {
            const int* const index = picked.Find(picksBefore + k);
            const int option = index ? *index - optionsBefore + 1 : 0;
            tier.picked.push_back(option >= 1 && option <= each.spots ? option : 0);
        }
        optionsBefore += each.spots;
        picksBefore += each.picks;
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

}  // namespace rw
