// The pick award is found as the act is parsed: its win is held out of the act's roll-up, and an act that has one always
// rings the bell, which leads into the pick.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {

PickParse& PickParseOf(Game& game) {
    return game.MainUtility->parseAwards->Ext<PickParse>();
}

// The pick is the main stage's: the free spins that an act with a pick triggers parse, ring and roll up as ever, though the
// bonus stage's copies of these members read the main act's pick.
bool HasPickAwards(Game& game) {
    if (game.InBonus()) return false;
    const std::optional<List<host::Award>>& awards = PickParseOf(game).pickBonusAwards;
    return awards && !awards->empty();
}

namespace {

using Awards = ParseAwards::Awards;

// Walked from the last award, so that with several the first in list order sets the win.
void SeperatePickBonusAwards(ParseAwards& self, Awards& awards) {
    PickParse& pick = self.Ext<PickParse>();
    if (!pick.pickBonusAwards) pick.pickBonusAwards.emplace();
    pick.pickBonusWin = 0;
    for (int index = awards.size(); index >= 1; --index)
        if (!awards[index].type) {
            pick.pickBonusAwards->push_back(awards[index]);
            pick.pickBonusWin = awards[index].win;
        }
}

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, Awards& awards) {
    self.Ext<PickParse>().SeperatePickBonusAwards(awards);
    const std::string next = previous(self, awards);
    return HasPickAwards(self.game) ? "bell" : next;
}

Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    if (game.InBonus()) return game.CurrentAct().win;
    return game.CurrentAct().win - PickParseOf(game).pickBonusWin;
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    const host::Award* highest = nullptr;
    for (const host::Award& award : awards)
        if (award.win > 0 && (!highest || award.win > highest->win)) highest = &award;
    // The pick award, which has no type, may be the highest: the act then has no highest symbol.
    const std::optional<int> type = highest ? highest->type : std::nullopt;
    if (highest) game.Utility().highestWin = type;
    if (!type) game.Print("<!> Error - parseAwards: Cannot compute highest win!!");
    std::string sound = game.Symbol->Attr(type, "Wild") ? "BellWild" : "Bell";
    if (HasPickAwards(game)) sound = "BellPickBonus";
    game.Stage->PlaySoundOnce(sound);
    game.SystemText->Update->ClearAll();
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<PickParse>().SeperatePickBonusAwards = SeperatePickBonusAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.ComputeWin = ComputeWin;
    parse.HandleBell = HandleBell;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM245
