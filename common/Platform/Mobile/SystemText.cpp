// On phones and tablets the message lines carry keys of the host's text tables ("InGame."), and the numbers and amounts in
// them go to the host as text variables, set just before the key.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

const Color Red{1, 1, 0, 0};

void Variable(Game& game, std::string_view name, std::string_view text) {
    game.Stage->SetVarValue(name, text);
}

std::string Currency(Game& game) {
    return game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev;
}

// This function hides the type of the same name inside the namespace, which is why the type is
// written rw::Money throughout. Amounts formatted here go through the MoneyFormatFunc slot, so
// binding another formatter changes them all.
std::string Money(Game& game, const rw::Money& amount) {
    return game.SystemText->MoneyFormatFunc(amount, Currency(game));
}

std::string HostMoney(SystemText& self, const rw::Money& amount, std::string_view currency) {
    return HostMoneyText(self.game, amount, currency);
}

// Needs both the host's feature switched on and a positive indicator count in the active settings;
// a count that is not set is treated as none.
bool FeatureShown(Game& game) {
    const std::optional<int> features = ActiveSettings(game).FeatureIndicators;
    return FeatureEnabled(game) && features && *features > 0;
}

// Returns only the key and sets the variables as a side effect, so the caller should show the key
// before another message sets BET again. The stage's line count serves as the number of ways,
// symbols or paylines, depending on the feature. Ways is tested first and wins where a game has
// both features. With 243 from GetNumberOfLines and Ways on, WAYS becomes "243".
std::string BetMessageDef(SystemText& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    const std::string lines = std::to_string(stage.GetNumberOfLines());
    const rw::Money bet = game.Stage->GetBet();
    if (stage.CheckFeature("Ways")) {
        Variable(game, "WAYS", lines);
        Variable(game, "BET", Money(game, bet));
        return FeatureShown(game) ? "InGame.PlayingNWaysFeature" : "InGame.PlayingNWays";
    }
    if (stage.CheckFeature("GroupPays")) {
        Variable(game, "SYMBOLS", lines);
        // Asked through the extension's slot rather than by a direct call, so that the bet text of
        // group pays can be replaced without replacing the whole message.
        Variable(game, "BET", self.Ext<MobileBetMessage>().GroupPaysBet(bet));
        return "InGame.PlayingSymbols";
    }
    Variable(game, "PAYLINES", lines);
    Variable(game, "BET", Money(game, bet));
    return FeatureShown(game) ? "InGame.PlayingNLinesFeature" : "InGame.PlayingNLines";
}

// Uses HostMoney directly and not MoneyFormatFunc, so a formatter bound later does not change this
// text.
std::string GroupPaysBet(SystemText& self, const rw::Money& bet) {
    return HostMoney(self, bet, Currency(self.game));
}

// In the main stage the left line shows the bet; in other stages it shows the free games counter,
// through the slot so that a replaced counter is used. The other two lines are cleared because
// they may still hold the last result.
void NewBet(SystemTextUpdate& self) {
    Game& game = self.game;
    if (game.StageName() == "Main")
        Say(game, SystemText::Left, game.SystemText->BetMessage());
    else
        self.FGCounter();
    Say(game, SystemText::Center, "");
    Say(game, SystemText::Right, "");
}

// Outside the main stage the key is empty, so the callers blank the right line instead of
// announcing the end of the game.
std::string_view GameOverKey(Game& game) {
    return game.StageName() == "Main" ? "InGame.GameOver" : "";
}

void GameOver(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "");
    Say(self.game, SystemText::Center, "");
    Say(self.game, SystemText::Right, GameOverKey(self.game));
}

// Touches the right line alone, unlike GameOver, so whatever the left and center lines show while
// the wins cycle stays.
void GameOverWinCycle(SystemTextUpdate& self) {
    Say(self.game, SystemText::Right, GameOverKey(self.game));
}

}  // namespace

// Answers whether it has put a message on the left line; ShowLines falls back to the scatter text
// only on false. With the Ways feature and a ways table the answer is true even when the sum is 0,
// and the capture is then not considered.
bool SayWaysOrCapture(Game& game, const Act& act) {
    if (game.Utility().CheckFeature("Ways") && act.ways) {
        int ways = 0;
        // Adds up the ways listed for each award's type. With 4 ways for type 3 and 2 for type 7,
        // one award of each gives 6; two awards of type 3 count its 4 twice. An award without a
        // type is looked up as -1, and types that are not in the table add nothing.
        for (const Award& award : act.awards)
            if (const auto found = act.ways->find(award.type.value_or(-1)); found != act.ways->end() && found->second > 0)
                ways += found->second;
        Variable(game, "WAYS", std::to_string(ways));
        Say(game, SystemText::Left, "InGame.WinWays");
        return true;
    }
    if (!act.nextCaptureValue) return false;
    Say(game, SystemText::Left, "InGame.WinCaptureNoPayout");
    return true;
}

namespace {

// One message is chosen for the left line, in this order: winning lines, then ways or a capture,
// then the scatter text if the act still paid something. An act with none of these leaves the left
// line as it was, while the center line is cleared in every case.
void ShowLines(SystemTextUpdate& self) {
    Game& game = self.game;
    const Act& act = game.Utility().ActInPlay();
    if (const int count = WinningLines(game, act); count > 0) {
        Variable(game, "WINLINES", std::to_string(count));
        Say(game, SystemText::Left, "InGame.WinLine");
    } else if (!SayWaysOrCapture(game, act) && act.win > 0) {
        self.Ext<MobileSystemText>().SetScatterPayout();
    }
    Say(game, SystemText::Center, "");
}

void SetScatterPayout(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.WinScatterNoPayout");
}

// Only the bonus total paid in the main stage shows what it is given; otherwise the act's own win shows.
void ShowTotalWin(SystemTextUpdate& self, const rw::Money& win, bool) {
    Game& game = self.game;
    // The test is on the amount passed in, not on the one shown, and a win of 0 leaves the right
    // line untouched.
    if (win <= 0) return;
    const bool main = game.StageName() == "Main";
    // Given 500 while the act won 120, the main stage shows 500 if returnFromBonus is set; in the
    // other cases 120 is shown.
    const rw::Money shown = main && game.MainUtility->returnFromBonus ? win : game.CurrentAct().win;
    // The variable and the key below must change together: PAYOUT belongs to the main stage's
    // text, BONUS_PAYOUT to the bonus one.
    Variable(game, main ? "PAYOUT" : "BONUS_PAYOUT", Money(game, shown));
    Say(game, SystemText::Right, main ? "InGame.GamePayout" : "InGame.WinBonus");
}

void PickBonusAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.PickBonusAwarded", Red);
}

void BonusSelectAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.BonusSelectAwarded", Red);
}

void JackpotAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.JackpotAwarded", Red);
}

void FGAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.FreeGamesAwarded", Red);
}

void FGRetriggered(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.FreeGamesRetriger", Red);
}

void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    Variable(game, "REMAINING_GAMES", std::to_string(game.Stage->spinsPlayed()));
    Variable(game, "TOTAL_GAMES", std::to_string(game.BonusUtility->totalFreeSpinsMeter));
    Say(game, SystemText::Left, "InGame.FreeGameNofN");
}

// Clears the left line first, which removes the free games counter. A positive win meter is shown
// as the game's payout, and the center line is then left alone; with nothing won the right line
// says that the free games are complete.
void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, SystemText::Left, "");
    const rw::Money& won = game.BonusUtility->winMeter;
    if (won > 0) {
        Variable(game, "PAYOUT", Money(game, won));
        Say(game, SystemText::Right, "InGame.GamePayout");
    } else {
        Say(game, SystemText::Center, "");
        Say(game, SystemText::Right, "InGame.FreeGamesComplete");
    }
}

// Binds the bodies above to slots. Several of them call one another through those slots, as NewBet
// does with BetMessage and FGCounter, so replacing one slot also changes the messages built on it.
void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.MoneyFormatFunc = HostMoney;
    text.BetMessageDef = BetMessageDef;
    // Bound to this body, not to whatever BetMessageDef later becomes: a family's own reaches the bet message only where its
    // publisher binds it.
    text.BetMessage = BetMessageDef;
    text.Ext<MobileBetMessage>().GroupPaysBet = GroupPaysBet;
    SystemTextUpdate& update = *text.Update;
    update.NewBet = NewBet;
    update.GameOver = GameOver;
    update.GameOverWinCycle = GameOverWinCycle;
    update.ShowLines = ShowLines;
    update.Ext<MobileSystemText>().SetScatterPayout = SetScatterPayout;
    update.ShowTotalWin = ShowTotalWin;
    update.PickBonusAwarded = PickBonusAwarded;
    update.BonusSelectAwarded = BonusSelectAwarded;
    update.JackpotAwarded = JackpotAwarded;
    update.FGAwarded = FGAwarded;
    update.FGRetriggered = FGRetriggered;
    update.FGCounter = FGCounter;
    update.ReturnFromBonus = ReturnFromBonus;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
// Sets the two variables and shows nothing: the caller says the key that uses them afterwards. The
// amount goes through MoneyFormatFunc, like the other bet texts.
void SetReelsBetVariables(SystemText& text, std::string_view reels) {
    Game& game = text.game;
    game.Stage->SetVarValue("REELS", reels);
    game.Stage->SetVarValue("BET", text.MoneyFormatFunc(game.Stage->GetBet(), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
}

}  // namespace rw
