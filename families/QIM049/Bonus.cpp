// The free games: their bet carries the side bet's extra units when the player plays it, and they start their own count
// of spins and of the meter, with the main win meter carried over.
#include "common/Game.h"
#include "common/Library/Bet.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM049/QIM049.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

// Bet units that the side bet of bet level 1 adds; a unit is the bet on three lines.
constexpr int SideBetUnits = 27;
constexpr int LinesPerUnit = 3;

int GetNumberOfLines(StageUtility& self) {
    return self.game.Stage->GetLinesInBetLevel(0);
}

// The bet per unit times the first level's units and the side bet's. Bet level 1 is the side bet, so the host's bet there
// holds the side bet's units besides its lines': the bet per unit is that bet over all of them. The free games are always
// asked for at level 1, so the level that tells whether the player plays the side bet is the main stage's.
Money GetBet(StageUtility& self) {
    Game& game = self.game;
    const int sideLines = game.MainStage->GetBetLevel() == 1 ? LinesPerUnit * Mystery(self).SideBet : 0;
    return BetOnLines(game, self.GetNumberOfLines() + sideLines, sideLines);
}

void SetMeterPanelMessages(PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    if (!EnterFreeGamesFromMain(self, previousStage)) return;
    game.BonusStage->SetSpinsPlayed(0);
    game.BonusUtility->totalFreeSpinsMeter = 0;
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    Mystery(bonus).MysteryWin = 0;
    Mystery(bonus).SideBet = SideBetUnits;
    bonus.GetNumberOfLines = GetNumberOfLines;
    bonus.GetBet = GetBet;
    bonus.PrepStage->SetMeterPanelMessages = SetMeterPanelMessages;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
