// The free spins' award parsing waits for the fly-up: the win cycle's roll-up, and the bell's sound, come at its end.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM244/QIM244.h"

namespace rw::QIM244 {

bool& TriggerBell(Game& game) {
    return game.BonusUtility->parseAwards->Ext<PendingBell>().TriggerBell;
}

// Counting from below 0, so that an act of zero wins still finds its best award.
void PlayPendingBell(Game& game) {
    const List<host::Award>& awards = game.CurrentAct().awards;
    const host::Award* best = nullptr;
    for (const host::Award& award : awards)
        if (!best || award.win > best->win) best = &award;
    if (best)
        game.Utility().highestWin = best->type;
    else
        game.Print("<!> Error - parseAwards: Cannot compute highest win!!");
    if (best && best->type && std::exchange(TriggerBell(game), false))
        game.Stage->PlaySoundOnce(game.Symbol->Attr(best->type, "Wild") ? "BellWild" : "Bell");
    TriggerBell(game) = false;
}

namespace {

using Awards = ParseAwards::Awards;

void HandleWinCycle(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    game.Print("Not enough to animate");
    if (game.MainStates.winCycle->ContinuousAnimation && !game.Utility().tumbling) self.HandleAnimate(awards);
    if (!FlyUpDecisionOf(game).willFlyUp && !game.RollupPlayer->IsRollingUp()) (*game.Utility().GoToWinCycle)();
}

// No sound here: the fly-up's end rings it.
void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    TriggerBell(game) = true;
    game.SystemText->Update->ClearAll();
}

// The fly-up prepares nothing: its start reads the window itself.
void HandleMultiplierFlyUp(ParseAwards&, Awards&) {}

void Load(Game& game) {
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    parse.HandleWinCycle = HandleWinCycle;
    parse.HandleBell = HandleBell;
    parse.Handle["multiplierFlyUp"] = HandleMultiplierFlyUp;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw::QIM244
