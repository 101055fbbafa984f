// Coins in and out on the developer cabinet build.
#include "common/MainUtility/MainCashPrompt.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Wait.h"
#include "common/StageUtility.h"
#include "host/Developer.h"
#include "host/Host.h"

namespace rw {
namespace {

// What the round in play still owes the credit meter: from the bet that new bet took off it until the game rests, the
// meter lags the host by the bet not yet charged or the wins not yet shown. Coins keep that lag, so that the two meet
// at the round's end. Before the first round the meter has never been set from the host and owes nothing.
Money Owed(Game& game) {
    StageUtility& main = *game.MainUtility;
    const bool atRest = !game.CurrentMainState || game.CurrentMainState->Name == "idle";
    const bool synced = main.Ext<BetOnMeter>().taken || game.GameResults.contains("Main");
    // A replay's meter shows the stored round, not the wallet.
    host::Developer* const developer = game.host.developer;
    const bool replay = developer && developer->HasReplayManager() && developer->IsReplayMode();
    return !atRest && synced && !replay ? game.Slot->GetCredits() - main.credits : Money();
}

// The credit meter after a coin. In the free spins the bonus keeps a meter of its own, which the way back hands to the main
// stage: it moves by the same amount, or the coin would be lost on the return.
void SetCredits(Game& game, const Money& credits) {
    StageUtility& main = *game.MainUtility;
    if (game.InBonus()) game.BonusUtility->credits += credits - main.credits;
    main.credits = credits;
}

void SetupCoinObject(StageUtility& self) {
    Game& game = self.game;
    Ref<Surface>& coinObject = game.Ext<CoinMemory>().CoinObject;
    if (coinObject) return;
    if (game.Stage->GetSoundDuration("CoinIn") == 0)
        coinObject = game.Slot;
    else
        coinObject = game.Stage;
}

void CreditsToZero(StageUtility& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    SetCredits(game, -Owed(game));
    game.Slot->AddCredits(-game.Slot->GetCredits());
    Surface& coins = CoinObject(game);
    coins.RewindMovie("CoinIn");
    if (main.UnderscoreVoice && game.Stage->GetPauseSound && !game.Stage->GetPauseSound(main.UnderscoreVoice))
        game.Stage->PauseSound(main.UnderscoreVoice, true);
    main.coinJustRemoved = true;
    main.coinIsIn = false;
    main.coinTimer = game.Now() + game.LYT.Number("PRESENTATION.COIN_OUT_TIMER");
    coins.PlaySoundOnce("CoinOut");
}

void CoinIn(StageUtility& self) {
    Game& game = self.game;
    game.Event->Trigger("CoinIn:Start");
    StageUtility& main = *game.MainUtility;
    const Money amount = main.Ext<CoinInAmount>().Amount();
    SetCredits(game, amount - Owed(game));
    game.Slot->AddCredits(amount - game.Slot->GetCredits());
    main.coinJustPutIn = main.coinIsIn = true;
    Surface& coins = CoinObject(game);
    coins.RewindMovie("CoinOut");
    coins.PlaySoundOnce("CoinIn");
    main.coinTimer = game.Now() + game.LYT.Number("PRESENTATION.COIN_IN_TIMER");
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.CreditsToZero = CreditsToZero;
    main.CoinIn = CoinIn;
    main.SetupCoinObject = SetupCoinObject;
    main.Ext<CoinInAmount>().Amount = [](StageUtility& self) {
        return Money::FromNumber(self.game.LYT.Number("PRESENTATION.COININ_AMOUNT"));
    };
}

const Module module{"MainUtility/MainCashPrompt", Load};

}  // namespace

Surface& CoinObject(Game& game) {
    game.MainUtility->SetupCoinObject();
    return *game.Ext<CoinMemory>().CoinObject;
}

}  // namespace rw
