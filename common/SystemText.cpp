// The message areas: one setter, the bet text, and the writers that the game flow calls at fixed points of a spin.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Load fills the hooks of the game's SystemText record and of its Update record. A named writer
// builds a line and hands it to Say, which calls whatever SetMessage hook is in force. The default
// setter ends in Store, which overwrites one area's text and colour in the record of the stage in
// play. Nothing is queued, so the last write to an area stands, and an area that a writer does not
// name keeps its old line.
const Color Red{1, 1, 0, 0};

Messages& Record(Game& game) {
    return game.Utility().messages;
}

// The colour is replaced along with the text, so a plain line written after a red award line does
// not stay red.
void Store(Game& game, std::string_view text, std::string_view area, const Tint& color) {
    MessageLine& line = Record(game).Area(area);
    line.text = text;
    line.color = color;
}

void SetMessage(SystemText& self, std::string_view text, std::string_view area, const Tint& color) {
    Store(self.game, text, area, color);
}

// The utility serves only to reach the game: the line goes to the stage in play, even when another
// stage's utility was asked.
void SetUtilityMessage(StageUtility& self, std::string_view text, std::string_view area, const Tint& color) {
    Store(self.game, text, area, color);
}

std::string BetText(Game& game) {
    StageUtility& utility = game.Utility();
    const int lines = utility.GetNumberOfLines();
    const std::string bet = game.MONETARY_FORMAT(utility.GetBet(), false);
    if (utility.CheckFeature("Ways")) return Cat("Playing ", lines, " ways for ", bet);
    // The number printed comes from the utility, while the stage's active paylines choose the
    // word: 20 of both gives "Playing 20 lines for ...", 1 of both "Playing 1 line for ...".
    return Cat("Playing ", lines, game.Stage->GetActivePaylines() > 1 ? " lines" : " line", " for ", bet);
}

std::string BetMessage(SystemText& self) {
    return BetText(self.game);
}

std::string UtilityBetMessage(StageUtility& self) {
    return BetText(self.game);
}

void ShowBetMessage(SystemTextUpdate& self) {
    Game& game = self.game;
    // The text comes through the BetMessage hook, not from BetText, so a replaced bet message
    // shows here and in NewBet.
    Say(game, SystemText::Left, game.SystemText->BetMessage());
    Say(game, SystemText::Center, "");
    Say(game, SystemText::Right, "");
}

void NewBet(SystemTextUpdate& self) {
    Game& game = self.game;
    // A stage of any other name shows the free game count instead of the bet, through the hook, so
    // a replaced FGCounter is used.
    if (game.StageName() == "Main")
        Say(game, SystemText::Left, Cat(game.SystemText->BetMessage(), ". Good Luck!"));
    else
        self.FGCounter();
    Say(game, SystemText::Center, "");
    Say(game, SystemText::Right, "");
}

void GameOver(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "");
    Say(self.game, SystemText::Center, "");
    Say(self.game, SystemText::Right, "Game Over");
}

// Unlike GameOver, this leaves the left and center areas alone, so a win described there by
// ShowWin stays readable.
void GameOverWinCycle(SystemTextUpdate& self) {
    Say(self.game, SystemText::Right, "Game Over");
}

void ShowLines(SystemTextUpdate& self) {
    Game& game = self.game;
    const int count = WinningLines(game, game.CurrentAct());
    // No winning line empties the area instead of showing a zero: 0 gives "", 1 gives "1 Line!", 3
    // gives "3 Lines!".
    Say(game, SystemText::Left, count == 0 ? "" : Cat(count, count == 1 ? " Line!" : " Lines!"));
    Say(game, SystemText::Center, "");
}

void ShowTotalWin(SystemTextUpdate& self, const Money& win) {
    Game& game = self.game;
    Say(game, SystemText::Right, Cat(game.StageName() == "Main" ? "GAME PAYS " : "BONUS WIN PAYS ", game.MONETARY_FORMAT(win, false)));
}

void ShowWin(SystemTextUpdate& self, const Award& award, int line, const Tint& color) {
    Game& game = self.game;
    Say(game, SystemText::Left, (*game.Utility().DescribeAward)(award, line), color);
}

void PickBonusAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "PICK BONUS AWARDED!", Red);
}

void BonusSelectAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "BONUS SELECT AWARDED!", Red);
}

void JackpotAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "JACKPOT AWARDED!", Red);
}

void FGAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "FREE GAMES AWARDED!", Red);
}

void FGRetriggered(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "FREE GAMES RETRIGGERED!", Red);
}

void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, SystemText::Left, Cat("Free Game ", game.Stage->spinsPlayed(), " of ", game.BonusUtility->totalFreeSpinsMeter));
}

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, SystemText::Left, "");
    const Money& won = game.BonusUtility->winMeter;
    // The amount is the bonus record's win meter, whichever stage is in play by now. A win leaves
    // the center area as it was; without one the center is emptied too.
    if (won > 0) {
        Say(game, SystemText::Right, Cat("GAME PAYS ", game.MONETARY_FORMAT(won, false)));
    } else {
        Say(game, SystemText::Right, "FREE GAMES COMPLETE");
        Say(game, SystemText::Center, "");
    }
}

void Clear(SystemTextUpdate& self, std::string_view area) {
    Say(self.game, area, "");
}

void ClearAll(SystemTextUpdate& self) {
    // The areas are emptied through the Clear hook, so a replaced Clear applies here as well.
    for (const std::string_view area : {SystemText::Left, SystemText::Center, SystemText::Right}) self.Clear(area);
}

// The main utility must exist before this runs, since its bet message is set below without a test;
// a bonus utility may still be absent.
void Load(Game& game) {
    game.SystemText = game.Make<SystemText>();
    SystemText& text = *game.SystemText;
    text.SetMessage = SetMessage;
    text.BetMessage = BetMessage;
    // The bonus record's setter is the main one's; a base that makes the bonus record later shares it then.
    for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()})
        if (utility) utility->SetMessage = SetUtilityMessage;
    // This hook and SystemText's BetMessage start with the same text but are separate: replacing
    // one leaves the other as it is.
    game.MainUtility->formBetMessage = UtilityBetMessage;

    text.Update = game.Make<SystemTextUpdate>();
    SystemTextUpdate& update = *text.Update;
    update.BetMessage = ShowBetMessage;
    update.NewBet = NewBet;
    update.GameOver = GameOver;
    update.GameOverWinCycle = GameOverWinCycle;
    update.ShowLines = ShowLines;
    update.ShowTotalWin = ShowTotalWin;
    update.ShowWin = ShowWin;
    update.PickBonusAwarded = PickBonusAwarded;
    update.BonusSelectAwarded = BonusSelectAwarded;
    update.JackpotAwarded = JackpotAwarded;
    update.FGAwarded = FGAwarded;
    update.FGRetriggered = FGRetriggered;
    update.FGCounter = FGCounter;
    update.ReturnFromBonus = ReturnFromBonus;
    update.Clear = Clear;
    update.ClearAll = ClearAll;
}

const Module module{"SystemText", Load};

}  // namespace

// The area comes before the text here, but after it in the SetMessage hook. Both are string views,
// so swapped arguments would still compile.
void Say(Game& game, std::string_view area, std::string_view text, const Tint& color) {
    game.SystemText->SetMessage(text, area, color);
}

int WinningLines(Game& game, const Act& act) {
    const int active = game.Stage->GetActivePaylines();
    int count = 0;
    // Only numbers from 1 to the active count are counted: with 20 active lines, an award that
    // lists 0, 5 and 21 adds 1.
    for (const Award& award : act.awards)
        for (const int payline : award.paylines)
            if (payline > 0 && payline <= active) ++count;
    return count;
}

}  // namespace rw
