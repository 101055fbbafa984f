// The spin state in a respin sequence: each respin counts on the meter, and an awardless last respin goes to the outro.
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/SystemText.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// Puts the respin steps around the spin state's own start and next-state choice, whose earlier
// versions are kept in RespinSpin and called from here. The start clears the act's animate flags
// and counts the respin; the choice sends an awardless last act to the outro.
void OnStateStart(Spin& self, State* last) {
    self.Ext<RespinSpin>().respins_OnStateStart(last);
    Game& game = self.game;
    if (!InMainStage(game)) return;
    RespinAnimate& animate = game.MainStates.animate->Ext<RespinAnimate>();
    animate.retriggerCounted = animate.winCredited = false;
    RespinStage& respins = MainRespins(game);
    if (!respins.Inactive()) game.SystemText->Update->ClearAll();
    // InRespin is first set during the intro, so act 1's own spin is not counted.
    if (RespinsOf(game).InRespin) ++respins.RespinsPlayed;
}

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    if (InMainStage(game) && !self.HasAwards() && !self.HasMoreActs() && !MainRespins(game).Inactive()) return "RespinOutro";
    return self.Ext<RespinSpin>().respins_DetermineNextState();
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    RespinSpin& earlier = spin.Ext<RespinSpin>();
    // Each earlier hook is stored before its replacement is assigned; afterwards Get() would
    // return the new one.
    earlier.respins_OnStateStart = spin.OnStateStart.Get();
    spin.OnStateStart = OnStateStart;
    earlier.respins_DetermineNextState = spin.DetermineNextState.Get();
    spin.DetermineNextState = DetermineNextState;
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
