// What the social publisher's modules share.
#include "common/Platform/Mobile/Publisher/VRX/Social.h"

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
bool PresentationReported(Game& game) {
    return game.host.metaGame && game.host.metaGame->CanReportPresentation();
}

void ReportPresentationComplete(Game& game, bool complete) {
    if (PresentationReported(game)) game.host.metaGame->PresentationComplete(complete);
}

// With a bet of 10 and a win of 150 the ratio is 15: thresholds of 10 and 20 ask for the pop-up
// but leave IsBigWin false. A bet of 0 counts as ratio 0. BigWinPopupDone is only read here;
// setting it is left to others.
bool RequestBonusBigWinPopup(Game& game, const Money& win) {
    LevelUpPopup* const popup = LevelUpPopups(game);
    if (!popup || game.MetaGame->Tournament.IsEnabled || popup->BigWinPopupDone) return false;
    const Money bet = game.Utility().GetBet();
    const Money ratio = bet > 0 ? win / bet : Money(0);
    if (ratio < popup->BonusWinThreshold) return false;
    popup->showBigWinPopup = true;
    popup->BigWinAmount = win;
    popup->IsBigWin = ratio >= popup->BigWinThreshold;
    popup->returnFromBonus = true;
    return true;
}

// The earlier start hook runs in every case; only the meta-game's notice is skipped.
void MetaGameWinCycleStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    if (!IsNamed(from, "returnFromBonus") && !(from && from->SuspendedState)) self.game.MetaGame->WinCycleStart();
    previous(self, from);
}

WinCycle* BonusEndsAsMain(Game& game) {
    const Ref<WinCycle> bonus = game.BonusStates.winCycle;
    const Ref<WinCycle> main = game.MainStates.winCycle;
    if (!bonus || !main) return nullptr;
    // Wrapped, not replaced, so the bonus keeps its own start. The assignments below take the main
    // cycle's hooks as they stand now, so the main modules must have loaded first.
    bonus->OnStateStart.Wrap(MetaGameWinCycleStart);
    bonus->DeriveNextState = main->DeriveNextState;
    bonus->ShouldTransitionStates = main->ShouldTransitionStates;
    bonus->FinishActAlternativeCheck = main->FinishActAlternativeCheck;
    bonus->FinishActAlternative = main->FinishActAlternative;
    bonus->HandleLevelUp = main->HandleLevelUp;
    return bonus.get();
}

void TournamentStep(Game& game, double delay) {
    MetaGame& meta = *game.MetaGame;
    if (!meta.Tournament.IsEnabled) return;
    if (game.sendEndOfActMsg) {
        // SpendTournamentSpin sets this flag for each spin it spends; clearing it first keeps the
        // message to one per spin.
        game.sendEndOfActMsg = false;
        if (game.host.metaGame) game.host.metaGame->SendEndOfActPresentation();
    }
    if (meta.Tournament.MaxSpins == 0 || !meta.TournamentIsTimeLeft()) StartEndOfTournament(game, delay);
}

}  // namespace rw
