// Awards of the bonus symbol come first, whatever they pay, so that the bonus's summary finds the trigger as the act's first
// award; the others by win, the higher first, then by symbol. Payline wins are compared whole, never per line. The bonus
// stage's copy of the parse takes the same order.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool SortAwards(ParseAwards& self, const host::Award& a, const host::Award& b) {
    const int bonus = self.game.Stage->GetBonusSymbol();
    const bool aBonus = a.type == bonus, bBonus = b.type == bonus;
    if (aBonus != bBonus) return aBonus;
    if (a.win != b.win) return a.win > b.win;
    return a.type < b.type;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->SortAwards = SortAwards;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
