// On the touch screens the bell tells the bonus symbols' total in red.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

// Adds up the wins of the awards whose type is the stage's bonus symbol: bonus wins of 200 and 300
// beside a line win of 50 give 500. The payout and the message are set even when no award matches.
void BonusSymbolsTotal(ParseAwards& self, List<host::Award>& awards) {
    Game& game = self.game;
    const int bonus = game.Stage->GetBonusSymbol();
    Money total;
    for (const host::Award& award : awards)
        if (award.type == bonus) total += award.win;
    game.Stage->SetVarValue("SCATTER_PAYOUT", MobileMoney(game, total));
    game.SystemText->SetMessage("InGame.WinCycleScatterBonus", "left", Surface::GenerateColor(1, 1, 0, 0));
}

void Load(Game& game) {
    // Assigned rather than wrapped, so the handler set before it no longer runs.
    game.MainUtility->parseAwards->UpdateBellText = BonusSymbolsTotal;
}

const Module module{"Platform/Mobile/MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
