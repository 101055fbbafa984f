// After the pick the return win cycle pays the pick awards' win once and rolls the win meter up, in layouts that do not
// roll up after the bonus (those pay the bonus win meter themselves).
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

bool PaysItself(Game& game) {
    return IsPickActNow(game) && !game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE") &&
           !game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE");
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    std::optional<Money>& payout = MainExtrasOf(game).pickPayout;
    if (!IsFirstReturnEntry(before) || !payout) return;
    const Money win = *std::exchange(payout, std::nullopt);
    if (!PaysItself(game)) return;
    StageUtility& main = *game.MainUtility;
    main.credits += win;
    game.RollupPlayer->Start(main.winMeter, main.GetBet(), std::nullopt);
    game.Platform->Input->Enable(false);
}

Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (PaysItself(game)) game.RollupPlayer->Update();
    return previous(self);
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(OnStateStart);
    state.exec.Wrap(Frame);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM199
