// A pick trigger rings the bell as a free-games trigger does, under its own banner; scatter symbols win with one sound.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Symbol.h"

namespace rw::QIM184 {
namespace {

using Awards = ParseAwards::Awards;

bool PickTrigger(Game& game) {
    const host::Act* const act = game.FindCurrentAct();
    return act && act->nextStageKey == "PickState";
}

// Takes the place of the earlier test without calling it, so "Bonus" has to be named here as well
// or free games would no longer ring the bell. An act with no next-stage key matches neither name,
// and no current act means no bell.
bool ShouldGoToBell(ParseAwards& self, Awards&) {
    const host::Act* const act = self.game.FindCurrentAct();
    return act && (act->nextStageKey == "Bonus" || act->nextStageKey == "PickState");
}

// The earlier handling runs for both kinds of trigger, and the banner changes come after it so
// that they have the last word for a pick.
void HandleBell(Previous<&ParseAwards::HandleBell> previous, ParseAwards& self, Awards& awards) {
    previous(self, awards);
    if (!PickTrigger(self.game)) return;
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.GoTo("PBAwardedBanner", true);
}

std::string GetWinSoundForSymbolType(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    // Tested first, so a scatter symbol never reaches the earlier choice of sound.
    if (self.game.Symbol->Attr(symbol, "Scatter")) return "BonusScatter";
    return previous(self, symbol);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ShouldGoToBell = ShouldGoToBell;
    parse.HandleBell.Wrap(HandleBell);
    parse.GetWinSoundForSymbolType.Wrap(GetWinSoundForSymbolType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM184
