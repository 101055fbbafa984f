// The end of an act waits for a big-win pop-up as well as for a level-up, and the idle state takes no spin meanwhile.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

bool BigWinDue(Game& game) {
    const LevelUpPopup* const popups = LevelUpPopups(game);
    if (!popups || game.StageName() != "Main" || game.MetaGame->Tournament.IsEnabled || popups->BigWinPopupDone) return false;
    if (game.GameResults.find("Main") == game.GameResults.end()) return false;
    // After a pick its act's win is weighed against the bonus threshold, not the free games' meter.
    const bool afterPick = PickBonusOf(game).AfterPick;
    const Money value = afterPick                           ? game.CurrentAct().win
                        : game.MainUtility->returnFromBonus ? game.BonusUtility->winMeter
                                                            : game.MainUtility->parseAwards->ComputeWin();
    const Money threshold = afterPick ? popups->BonusWinThreshold : popups->BigWinThreshold;
    const Money bet = game.Stage->GetBet();
    // An act without a win has no win cycle to show a pop-up that would release the hold, whatever the threshold.
    return bet > 0 && value > 0 && value >= threshold * bet;
}

bool CanGoToNextAct(FinishAct& self) {
    Game& game = self.game;
    const MetaGame& meta = *game.MetaGame;
    return !meta.Metagame.AdvancedDuringThisAct() && !BigWinDue(game);
}

bool HeldForPopUps(Previous<&MobileIdle::AcceptsInput> previous, State& self) {
    return previous(self) && self.game.MainUtility->finishAct->PlatformCanGoToNextAct();
}

void Load(Game& game) {
    game.MainUtility->finishAct->PlatformCanGoToNextAct = CanGoToNextAct;
    if (const Ref<State> idle = game.MainStates.Find("idle")) idle->Ext<MobileIdle>().AcceptsInput.Wrap(HeldForPopUps);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
