// The pick award's share of the act's experience is held back until the pick pays it.
#include "common/MainStates/Spin.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

// An award of 40 in an act win of 40 has ratio 1: with player experience at 150 after 100, the
// gain of 50 is held back, the act shows 100 and player_TotalXP keeps 150.
void HoldPickXP(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    PickXP& xp = PickXPOf(game);
    for (const host::Award& award : awards) {
        // The zero test also guards the division below.
        if (award.outcomeType != "PickBonus" || !act.playerXP || !act.gameXP || act.win == 0) continue;
        const Money ratio = award.win / act.win;
        const Money playerGain = *act.playerXP - xp.player_lastActXP.value_or(0);
        const Money gameGain = *act.gameXP - xp.game_lastActXP.value_or(0);
        // The full totals must be kept before the subtraction changes the act's figures.
        xp.player_TotalXP = act.playerXP;
        xp.game_TotalXP = act.gameXP;
        *act.playerXP -= playerGain * ratio;
        *act.gameXP -= gameGain * ratio;
    }
    // Recorded for acts without a pick too, as the base of the next act's gain.
    xp.player_lastActXP = act.playerXP;
    xp.game_lastActXP = act.gameXP;
    previous(self, awards);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList.Wrap(HoldPickXP);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM188
