/*
 * Gives the family's modules one shared way to its state: the accessors return references into the
 * extensions of the bonus utility, the spin state and the main utility, so a write through one is
 * what later readers see.
 */
#include "families/QIM080/QIM080.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"

namespace rw {

// With five reels this gives 4, so the middle ones are 2 to 4.
int LastMiddleReel(Game& game) {
    return game.Stage->GetReelCount() - 1;
}

void DrawMiddleBonusStatics(Game& game) {
    const std::string bonus = game.Stage->GetSymbolName(game.Stage->GetBonusSymbol());
    for (int reel = 2; reel <= LastMiddleReel(game); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
            game.Symbol->Draw(reel, segment, bonus, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

Money& BonusMultAward(Game& game) {
    return game.BonusUtility->Ext<BonusMultiplierAward>().bonusMultAward;
}

bool& HasMultiplierAward(Game& game) {
    return game.MainStates.spin->Ext<MultiplierAwardSpin>().HasMultiplierAward;
}

std::optional<bool>& PostBonusRollupOf(Game& game) {
    return game.MainUtility->Ext<PostBonusRollup>().postBonusRollup;
}

}  // namespace rw
