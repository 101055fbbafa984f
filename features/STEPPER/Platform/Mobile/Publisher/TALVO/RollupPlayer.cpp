// On TALVO a stepper game counts every win below the bell threshold as a small win, reported when the spin ends.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

// The bell threshold, read once when the module loads.
struct SmallWinThreshold {
    double multiplier = 0;
};

bool RollupBelowBell(Game& game) {
    const RollupPlayer& rollup = *game.RollupPlayer;
    return rollup.index > 0 && rollup.targetValue < game.Stage->GetBet() * Money::FromNumber(game.Ext<SmallWinThreshold>().multiplier);
}

void Load(Game& game) {
    game.Ext<SmallWinThreshold>().multiplier = LayoutScenes(game).GetSceneFloat("BELL", "MULTIPLIER_WIN_THRESHOLD");
    game.Ext<RealMoneyState>().TALVO_ROLLUP_SPIN_END = RollupBelowBell;
}

const Module module{"Platform/Mobile/Publisher/TALVO/RollupPlayer", Load};

}  // namespace
}  // namespace rw
