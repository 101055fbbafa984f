// DURNA's message texts: "Good Luck!" as a spin starts, and after a lost game "Game Over" that alternates, when a game ends
// long enough after the last switch, with an invitation to play up to ten credits a line.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

struct GameOverCycle {
    // When the centre text last switched; the load time at first.
    double CenterCycleTimer = 0;
    // Seconds between switches.
    double CenterCycle = 3;
    // "Game Over" is the text of the cycle, else the invitation.
    bool GameOverCycle = true;
};

std::string NoBetMessage(SystemText&) {
    return {};
}

std::string NoUtilityBetMessage(StageUtility&) {
    return {};
}

// The stage records write through this edition's setter.
void SetUtilityMessage(StageUtility& self, std::string_view text, std::string_view area, const Tint& color) {
    self.game.SystemText->SetMessage(text, area, color);
}

void NewBet(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "");
    Say(self.game, SystemText::Center, "Good Luck!");
    Say(self.game, SystemText::Right, "");
}

// Called as a lost game ends. A switch within the last 0.2 s leaves the centre as it was.
void GameOver(SystemTextUpdate& self) {
    Game& game = self.game;
    GameOverCycle& cycle = game.Ext<GameOverCycle>();
    Say(game, SystemText::Left, "");
    double since = game.Now() - cycle.CenterCycleTimer;
    if (since > cycle.CenterCycle) {
        cycle.CenterCycleTimer = game.Now();
        since = 0;
        cycle.GameOverCycle = !cycle.GameOverCycle;
    }
    if (since >= 0.2)
        Say(game, SystemText::Center,
            cycle.GameOverCycle ? std::string("Game Over") : Cat("Play up to ", game.Utility().GetNumberOfLines() * 10, " credits"));
    Say(game, SystemText::Right, "Game Pays 0");
}

void ShowLines(SystemTextUpdate& self) {
    Say(self.game, SystemText::Center, "");
}

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Say(self.game, SystemText::Right, Cat("GAME PAYS ", self.game.MONETARY_FORMAT(win, false)));
}

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    const Money& won = game.BonusUtility->winMeter;
    Say(game, SystemText::Left, "FREE GAMES COMPLETE");
    Say(game, SystemText::Center, won > 0 ? Cat("FREE GAME PAYS ", game.MONETARY_FORMAT(won, false)) : std::string());
    Say(game, SystemText::Right, "GAME OVER");
}

void Load(Game& game) {
    game.Ext<GameOverCycle>().CenterCycleTimer = game.Now();
    SystemText& text = *game.SystemText;
    text.BetMessage = NoBetMessage;
    SystemTextUpdate& update = *text.Update;
    update.NewBet = NewBet;
    update.GameOver = GameOver;
    update.ShowLines = ShowLines;
    update.ShowTotalWin = ShowTotalWin;
    update.ReturnFromBonus = ReturnFromBonus;
    StageUtility& main = *game.MainUtility;
    main.formBetMessage = NoUtilityBetMessage;
    main.SetMessage = SetUtilityMessage;
}

const Module module{"Platform/Prototype/Publisher/DURNA/SystemText", Load};

}  // namespace
}  // namespace rw
