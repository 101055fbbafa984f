// The offered multipliers: the host's bet options that are powers of ten from 100, and always the largest of those.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

bool IsPowerOfTen(double value) {
    long long whole = static_cast<long long>(value);
    if (whole != value || whole < 1) return false;
    while (whole > 1 && whole % 10 == 0) whole /= 10;
    return whole == 1;
}

// The default is the largest offered option within one eightieth of the credits; the smallest when none is.
void OfferMultipliers(Previous<&PlatformUI::Init> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    if (game.MetaGame->Tournament.IsEnabled) return;
    GameStage& stage = *game.MainStage;
    ColorBet& bet = game.MainUtility->Ext<ColorBet>();
    List<int> powers;
    for (int option = 1; option <= game.Slot->GetNumberOfBetOptions(); ++option)
        if (IsPowerOfTen(stage.GetBetOption(option))) powers.push_back(option);
    bet.acceptableBetMultipliers.clear();
    for (int i = 1; i <= powers.size(); ++i)
        if (stage.GetBetOption(powers[i]) >= 100 || i == powers.size()) bet.acceptableBetMultipliers.push_back(powers[i]);
    if (bet.acceptableBetMultipliers.empty()) return;

    const double limit = game.Slot->GetCredits().ToDouble() / 80;
    bet.betMultiplierIndex = bet.acceptableBetMultipliers.size();
    for (int k = 1; k <= bet.acceptableBetMultipliers.size(); ++k)
        if (stage.GetBetOption(bet.acceptableBetMultipliers[k]) > limit) {
            bet.betMultiplierIndex = std::max(1, k - 1);
            break;
        }
    WriteBetMultiplier(game);
    WriteBaseBet(game);
}

void Load(Game& game) {
    game.Platform->UI->Init.Wrap(OfferMultipliers);
}

const Module module{"Platform/Mobile/Publisher/VRX/UIUpdate", Load};

}  // namespace
}  // namespace rw
