// The bell rings only for an award of a symbol marked "TriggersBell", whatever the win, and always with "Bell"; a bell whose
// best award is a wild award shows the jackpot sign at the centre.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM246/QIM246.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM246 {
namespace {

using Awards = ParseAwards::Awards;

bool SortAwards(ParseAwards&, const host::Award& a, const host::Award& b) {
    return a.win > b.win;
}

bool CheckForBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    std::optional<host::Award>& bellAward = game.MainUtility->Ext<StepperBell>().bellAward;
    bellAward.reset();
    for (const host::Award& award : awards)
        if (award.type && game.Symbol->Attr(game.Stage->GetBasicSymbolType(*award.type), "TriggersBell")) {
            bellAward = award;
            return true;
        }
    return false;
}

std::string DetermineNextState(ParseAwards& self, Awards& awards) {
    return self.Ext<RespinParse>().CheckForBell(awards) ? "bell" : "winCycle";
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    const host::Award* best = nullptr;
    for (const host::Award& award : awards)
        if (award.win > 0 && (!best || award.win > best->win)) best = &award;
    if (best)
        game.Utility().highestWin = best->type;
    else
        game.Print("<!> Error - parseAwards: Cannot compute highest win!!");
    RespinOf(game).bellIsWild = best && game.Symbol->Attr(best->type, "Wild");
    game.Stage->PlaySoundOnce("Bell");
    game.SystemText->Update->ClearAll();
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.SortAwards = SortAwards;
    parse.DetermineNextState = DetermineNextState;
    parse.HandleBell = HandleBell;
    parse.Ext<RespinParse>().CheckForBell = CheckForBell;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM246
