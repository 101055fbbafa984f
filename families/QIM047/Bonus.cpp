// The free games: a retrigger rewinds its four pop-up movies as it rings, and the bet is the bet per line times the lines
// of the first bet level, whatever level the main game played.
#include "common/Game.h"
#include "common/Library/Bet.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

void RewindRetriggerPopUps(Previous<&ParseAwards::HandleBell> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    for (const std::string_view movie : {"Limit01", "LimitX", "NoAdditional", "XAdditional"}) self.game.Slot->RewindMovie(movie);
}

int GetNumberOfLines(StageUtility& self) {
    return self.game.Stage->GetLinesInBetLevel(0);
}

// The bet per line on those lines: the host's multiplier is no bet per line.
Money GetBet(StageUtility& self) {
    return BetOnLines(self.game, self.GetNumberOfLines());
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    // The bonus copy of the award parsing, taken as the bonus root loaded, already parses as the family's main stage does.
    bonus.parseAwards->HandleBell.Wrap(RewindRetriggerPopUps);
    bonus.GetNumberOfLines = GetNumberOfLines;
    bonus.GetBet = GetBet;
    Cascade(bonus).symbolForRollup = 0;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
