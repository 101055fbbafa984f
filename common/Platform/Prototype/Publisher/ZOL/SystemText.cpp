// ZOL's message texts, in mixed case and always white: "Good Luck!" as a spin starts, "Winner!" for an award, and after a
// game that ended in the main stage "Game Over" alternating every two seconds with an invitation to play up to ten times
// the opening bet.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Writes the messages into the top, middle and bottom areas, through handlers that Load puts into
// the common SystemTextUpdate and its ZolText extension. Events drive them: a slam, the return
// from a bonus and two delayed swap events. GameOver starts the alternation, and each swap handler
// shows its text and schedules the other, until NewBet cancels both. SwapDelay is the time in
// seconds that each of the two texts stays up.
constexpr double SwapDelay = 2.0;

ZolText& Zol(Game& game) {
    return game.SystemText->Update->Ext<ZolText>();
}

void ClearAll(Game& game) {
    for (const std::string_view area : {ZolSystemText::Top, ZolSystemText::Middle, ZolSystemText::Bottom}) Say(game, area, "");
}

// Whatever colour the caller asks for.
void SetMessage(SystemText& self, std::string_view text, std::string_view area, const Tint&) {
    // Calls the common function that Load saved, with the caller's tint replaced by white.
    self.Ext<ZolSystemText>().common_SetMessage(self, text, area, Surface::GenerateColor(1, 1, 1, 1));
}

void NewBet(SystemTextUpdate& self) {
    Game& game = self.game;
    ClearAll(game);
    // Both swaps are cancelled, because either may be pending; one left over would write over the
    // new spin's message within two seconds.
    game.Event->CancelDelayedEvent("SwapToGameOverText");
    game.Event->CancelDelayedEvent("SwapToPlayMaxText");
    if (game.StageName() == "Bonus")
        self.FGCounter();
    else
        self.Ext<ZolText>().GoodLuck();
}

// Shown by NewBet outside the bonus; in the bonus the free-game counter takes its place.
void GoodLuck(SystemTextUpdate& self) {
    Say(self.game, ZolSystemText::Middle, "Good Luck!");
}

// Shows the first text and schedules the other, which keeps the alternation going by itself from
// here on.
void GameOver(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, ZolSystemText::Middle, "Game Over");
    game.Event->TriggerDelayedEvent("SwapToPlayMaxText", true, SwapDelay);
}

void PlayMax(SystemTextUpdate& self) {
    Game& game = self.game;
    // MaxCredits is set from the bet by SetMaxCredits and not worked out here, so a later change
    // of bet does not alter the text until that runs again.
    Say(game, ZolSystemText::Middle, Cat("Play Up To ", game.SystemText->Ext<ZolSystemText>().MaxCredits.ToText(), " Credits"));
}

void HandleSwapMessagePlayMax(SystemTextUpdate& self) {
    self.Ext<ZolText>().PlayMax();
    self.game.Event->TriggerDelayedEvent("SwapToGameOverText", true, SwapDelay);
}

void HandleSwapMessageGameOver(SystemTextUpdate& self) {
    // Goes through GameOverRollupSlam and not straight to GameOver, so the stage and the remaining
    // acts are checked again before "Game Over" returns.
    self.Ext<ZolText>().GameOverRollupSlam();
    self.game.Event->TriggerDelayedEvent("SwapToPlayMaxText", true, SwapDelay);
}

// The act leads to another stage, or more acts of the spin follow.
bool SpinGoesOn(Game& game) {
    const auto results = game.GameResults.find(game.StageName());
    // A stage without results, or a current act outside the list, counts as a spin that is over.
    if (results == game.GameResults.end()) return false;
    const List<Act>& acts = results->second.acts;
    const int act = game.Utility().CurrentAct;
    if (act < 1 || act > acts.size()) return false;
    // Acts count from 1. Act 2 of 3 goes on; act 3 of 3 goes on only if it names a next stage.
    return acts[act].nextStageKey.has_value() || act < acts.size();
}

// Serves both the slam of a roll-up and the swap back to "Game Over". In the bonus it refreshes
// the counter, and while the spin goes on it leaves the messages as they are.
void GameOverRollupSlam(SystemTextUpdate& self) {
    Game& game = self.game;
    if (game.StageName() == "Bonus")
        game.SystemText->Update->FGCounter();
    else if (!SpinGoesOn(game))
        game.SystemText->Update->GameOver();
}

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    Say(game, ZolSystemText::Bottom, Cat("Game Pays ", game.MONETARY_FORMAT(win.ToText(), false)));
}

void ShowJackpotWin(SystemTextUpdate& self, const Money& win, std::string_view jackpotType) {
    Game& game = self.game;
    Say(game, ZolSystemText::Top, Cat(jackpotType, " Jackpot Pays $", game.SOCIAL_CONCISE_FORMAT(win, 0, false, true, false)));
}

// Stands in for ShowLines and GameOverWinCycle, so that the common texts of those two steps do not
// appear.
void Nothing(SystemTextUpdate&) {}

void Winner(SystemTextUpdate& self) {
    Say(self.game, ZolSystemText::Middle, "Winner!");
}

// The award's name goes to the top and "Winner!" to the middle, so the two can be read together.
void Awarded(SystemTextUpdate& self, std::string_view text) {
    Say(self.game, ZolSystemText::Top, text);
    self.Ext<ZolText>().Winner();
}

void FGAwarded(SystemTextUpdate& self) {
    Awarded(self, "Free Games Awarded!");
}

// Writes the top alone, unlike the other awards, and so leaves the free-game counter in the
// middle.
void FGRetriggered(SystemTextUpdate& self) {
    Say(self.game, ZolSystemText::Top, "Additional Free Games Awarded!");
}

void PickBonusAwarded(SystemTextUpdate& self) {
    Awarded(self, "Pick Bonus Awarded!");
}

void BonusSelectAwarded(SystemTextUpdate& self) {
    Awarded(self, "Bonus Select Awarded!");
}

void JackpotAwarded(SystemTextUpdate& self) {
    Awarded(self, "Wheel Bonus Awarded!");
}

// Reads, for example, "Free Game 3 of 10". The total is read each time, so a retrigger shows at
// the next call.
void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, ZolSystemText::Middle, Cat("Free Game ", game.Stage->spinsPlayed(), " of ", game.BonusUtility->totalFreeSpinsMeter));
}

void ReturnFromBonus(SystemTextUpdate& self) {
    ClearAll(self.game);
}

// Ten times the bet at the time of the call: a bet of 50 gives 500. OnBootUp calls it.
void SetMaxCredits(SystemTextUpdate& self) {
    Game& game = self.game;
    game.SystemText->Ext<ZolSystemText>().MaxCredits = game.Utility().GetBet() * 10;
}

// Shows the award first, then the total, then the closing message. Each step goes through its
// handler, so a game can replace one of them alone.
void HandleReturnFromBonus(SystemTextUpdate& self) {
    self.Ext<ZolText>().ShowReturnFirstAward();
    self.Ext<ZolText>().ShowReturnTotalWin();
    self.Ext<ZolText>().ShowReturnWinOrGameOver();
}

void HandleSwapLeftReturn(SystemTextUpdate& self) {
    self.Ext<ZolText>().ShowReturnTotalWin();
}

void ShowReturnTotalWin(SystemTextUpdate& self) {
    Game& game = self.game;
    // The bonus win and the win of the act that led to it are added: 500 and 100 show as 600. A
    // total of zero writes nothing.
    const Money total = game.BonusUtility->winMeter + game.CurrentAct().win;
    if (total > 0) game.SystemText->Update->ShowTotalWin(total);
}

void ShowReturnFirstAward(SystemTextUpdate& self) {
    Game& game = self.game;
    const List<Award>& awards = game.CurrentAct().awards;
    const StageUtility& stage = game.Utility();
    // If no award is found at the current position, no win is shown.
    if (const Award* award = awards.Find(stage.CurrentAward)) game.SystemText->Update->ShowWin(*award, stage.CurrentLine, {});
}

// Looks at the bonus win meter alone. At zero it calls GameOver, which also starts the alternation
// with the invitation to play.
void ShowReturnWinOrGameOver(SystemTextUpdate& self) {
    Game& game = self.game;
    if (game.BonusUtility->winMeter == 0)
        game.SystemText->Update->GameOver();
    else
        self.Ext<ZolText>().Winner();
}

// The handlers of the events, which reach the texts through the game.
void OnSwapToPlayMax(Game& game) {
    Zol(game).HandleSwapMessagePlayMax();
}

void OnSwapToGameOver(Game& game) {
    Zol(game).HandleSwapMessageGameOver();
}

void OnReturnFromBonus(Game& game) {
    Zol(game).HandleReturnFromBonus();
}

void OnRollupSlam(Game& game) {
    Zol(game).GameOverRollupSlam();
}

void OnSwapLeftReturn(Game& game) {
    Zol(game).HandleSwapLeftReturn();
}

// The common return-from-bonus win cycle registers its own swap handler after this module loads; at boot it gives way.
void OnBootUp(SystemText& self) {
    Game& game = self.game;
    Zol(game).SetMaxCredits();
    game.Event->Delete("SwapMessageLeftBonusReturn");
    game.Event->Register("SwapMessageLeftBonusReturn", OnSwapLeftReturn);
}

// Calls the stored OnBootUp, so a function that a game puts there is the one that runs at boot.
// The bet is read then, not while modules load.
void OnJustBootedUp(Game& game) {
    game.SystemText->Ext<ZolSystemText>().OnBootUp();
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    ZolSystemText& zolText = text.Ext<ZolSystemText>();
    zolText.MaxCredits = 0;
    // Must be saved before SetMessage is replaced below; otherwise the saved function would be the
    // replacement, calling itself without end.
    zolText.common_SetMessage = text.SetMessage;
    zolText.OnBootUp = OnBootUp;
    text.SetMessage = SetMessage;

    SystemTextUpdate& update = *text.Update;
    update.NewBet = NewBet;
    update.GameOver = GameOver;
    update.ShowTotalWin = ShowTotalWin;
    update.ShowLines = Nothing;
    update.GameOverWinCycle = Nothing;
    update.FGAwarded = FGAwarded;
    update.FGRetriggered = FGRetriggered;
    update.PickBonusAwarded = PickBonusAwarded;
    update.BonusSelectAwarded = BonusSelectAwarded;
    update.JackpotAwarded = JackpotAwarded;
    update.FGCounter = FGCounter;
    update.ReturnFromBonus = ReturnFromBonus;

    ZolText& zol = update.Ext<ZolText>();
    zol.GoodLuck = GoodLuck;
    zol.PlayMax = PlayMax;
    zol.HandleSwapMessagePlayMax = HandleSwapMessagePlayMax;
    zol.HandleSwapMessageGameOver = HandleSwapMessageGameOver;
    zol.GameOverRollupSlam = GameOverRollupSlam;
    zol.ShowJackpotWin = ShowJackpotWin;
    zol.Winner = Winner;
    zol.SetMaxCredits = SetMaxCredits;
    zol.HandleReturnFromBonus = HandleReturnFromBonus;
    zol.HandleSwapLeftReturn = HandleSwapLeftReturn;
    zol.ShowReturnTotalWin = ShowReturnTotalWin;
    zol.ShowReturnFirstAward = ShowReturnFirstAward;
    zol.ShowReturnWinOrGameOver = ShowReturnWinOrGameOver;

    // These handlers take the game and look up the ZolText handler when the event fires, so
    // replacements made after this point are used too.
    EventBus& events = *game.Event;
    events.Register("SwapToPlayMaxText", OnSwapToPlayMax);
    events.Register("SwapToGameOverText", OnSwapToGameOver);
    events.Register("MainreturnFromBonusWinCycle:Start", OnReturnFromBonus);
    events.Register("RollupPlayerSlam", OnRollupSlam);
    events.Register("JustBootedUp", OnJustBootedUp);
}

const Module module{"Platform/Prototype/Publisher/ZOL/SystemText", Load};

}  // namespace
}  // namespace rw
