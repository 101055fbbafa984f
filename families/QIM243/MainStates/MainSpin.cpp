// The spin takes the wheel's awards out of the act; a wheel level rings the bell first with the wheel's text, and every
// other act goes to the common routing.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

void ClearLevelUpFlags(Previous<&State::OnStateStart> previous, State& self, State* last) {
    if (previous) previous(self, last);
    WheelBonus& flags = WheelBonusOf(self.game);
    flags.HandledPlayerLevelup = flags.HandledGameLevelup = flags.AddAdditionalGame = flags.AddAdditionalPlayer = false;
}

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    const bool bonus = game.StageName() == "Bonus";
    WaysUtility& ways = MainWays(game);
    if (!bonus && ways.parseWheelAward) ways.parseWheelAward(game.CurrentAct().awards);
    if (ways.wheelAward.win && !WaysInPlay(game).returnFromWheel && !bonus) {
        StageUtility& utility = game.Utility();
        game.MainUtility->pickBonus = true;
        utility.parseAwards->HandleBell(game.CurrentAct().awards);
        Say(game, SystemText::Right, "");
        return "bell";
    }
    return self.Ext<WaysSpin>().CommonDetermineNextState(self);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(ClearLevelUpFlags);
    spin.Ext<WaysSpin>().CommonDetermineNextState = spin.DetermineNextState.Get();
    spin.DetermineNextState = DetermineNextState;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM243
