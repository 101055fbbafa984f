// After the bonus the multiplier awards that its acts carried are paid: onto the credits and the win meter once, with a
// roll-up of their own that advances every frame whatever the layout's post-roll-up switches say.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM080.returnFromBonusWinCycle";

// A roll-up of the bonus win that the earlier start began gives way to this one.
void PayTheMultiplierAward(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    std::optional<bool>& rollingUp = PostBonusRollupOf(game);
    if (!IsFirstReturnEntry(last)) {
        rollingUp = false;
        return;
    }
    const Money award = BonusMultAward(game);
    if (award <= 0) return;
    StageUtility& utility = game.Utility();
    utility.credits += award;
    utility.winMeter += award;
    game.RollupPlayer->Start(award, utility.GetBet(), std::nullopt);
    game.Platform->Input->Enable(false);
    // Starting over a running roll-up ends that one, which would clear the mark.
    rollingUp = true;
}

Ref<State> RollUpEveryFrame(Previous<&State::exec> previous, State& self) {
    Ref<State> next = previous(self);
    self.game.RollupPlayer->Update();
    return next;
}

void RollupEnded(Game& game, const EventArgs&) {
    PostBonusRollupOf(game) = false;
}

void Load(Game& game) {
    const Ref<WinCycle> state = extendWithId(game.MainStates.returnFromBonusWinCycle, Id);
    state->OnStateStart.Wrap(PayTheMultiplierAward);
    state->exec.Wrap(RollUpEveryFrame);
    game.MainStates.returnFromBonusWinCycle = state;
    game.Event->Register("RollupPlayerSlam", RollupEnded);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
