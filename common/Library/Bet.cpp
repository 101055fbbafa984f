// The bet helpers of the platforms: the highest bet that the credits cover, and the opening bet.
#include "common/Library/Bet.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Bignum.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

void AnnounceMaxBet(Game& game, int formerLevel, double formerMultiplier, int level, int option) {
    SlotObject& slot = *game.Slot;
    if (level < formerLevel || Money::FromNumber(slot.GetBetOption(option)) < Money::FromNumber(formerMultiplier)) {
        if (game.BannerManager) game.BannerManager->EnableBanner("VorpelBanner", level != 1);
        slot.ToggleFeature(level == 1);
        game.Utility().timer = game.Now();
        slot.PlaySound("BetMax");
    } else {
        slot.PlaySound("ReBet");
    }
}

Money BetOnLines(Game& game, int lines, int alsoCovered) {
    GameStage& stage = *game.Stage;
    const int covered = stage.GetActivePaylines() + alsoCovered;
    if (covered <= 0) return stage.GetBet();
    return stage.GetBet() * lines / covered;
}

std::optional<int> SetHighestBetWithin(Game& game, int level, const Money& most) {
    GameStage& stage = *game.Stage;
    for (int option = game.Slot->GetNumberOfBetOptions(); option >= 1; --option) {
        stage.SetBetLevel(level);
        stage.SetBetMultiplier(option);
        if (stage.GetBet() <= most) return option;
    }
    return std::nullopt;
}

namespace {

// Tries the levels from the highest bet down, and within each the options from the highest multiplier down; the host sees
// every pair tried. With no credits it takes the highest bet without trying.
bool UseMaxBet(Game& game) {
    GameStage& stage = *game.Stage;
    SlotObject& slot = *game.Slot;
    const Money credits = game.bignum->number(slot.GetCreditsAsString());
    const int formerLevel = stage.GetBetLevel();
    const double formerMultiplier = stage.GetBetMultiplier();
    const int options = slot.GetNumberOfBetOptions();

    int level = formerLevel, option = 1;
    bool found = false;
    if (credits > 0) {
        for (int tried = 1; tried <= stage.GetNumberOfBetLevels() && !found; ++tried)
            if (const std::optional<int> affordable = SetHighestBetWithin(game, tried, credits)) {
                level = tried;
                option = *affordable;
                found = true;
            }
    } else {
        level = 1;
        option = options;
    }

    AnnounceMaxBet(game, formerLevel, formerMultiplier, level, option);
    stage.SetBetLevel(level);
    stage.SetBetMultiplier(option);
    return found;
}

void CalcInitBet(Game& game) {
    if (host::MetaGame* const service = game.host.metaGame; service && service->CanCalcInitBet()) service->CalcInitBet();
}

void Load(Game& game) {
    game.USE_MAX_BET = UseMaxBet;
    game.CALC_INIT_BET = CalcInitBet;
}

const Module module{"Library/Bet", Load};

}  // namespace
}  // namespace rw
