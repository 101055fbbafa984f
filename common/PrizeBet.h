#pragma once

#include "common/StageUtility.h"
#include "core/Money.h"

namespace rw {

// `GetBetNew` of both stage records: the bet that pick prizes multiply. In a tournament that the host runs, its tournament
// bet; otherwise the bet of the stage in play. Layers that pay such prizes install it; a later layer may replace it on
// either record.
struct PrizeBet : Extension<StageUtility> {
    HOOK(GetBetNew, Money());
};
PrizeBet& PrizeBetOf(StageUtility& utility);

// Gives the main record the shared body; the bonus record takes the main one's once the bonus root has made it.
void InstallGetBetNew(Game& game);
void ShareGetBetNewWithBonus(Game& game);

}  // namespace rw
