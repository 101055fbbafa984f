// The bonus symbol's award comes first, so that the win cycle shows the trigger before the rest; then the larger win per line.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// An award without paylines counts its whole win. Equal awards keep the host's order: the sort is stable.
Money WinPerLine(const host::Award& award) {
    return award.paylines.empty() ? award.win : award.win / award.paylines.size();
}

bool BonusFirst(ParseAwards& self, const host::Award& a, const host::Award& b) {
    const int bonus = self.game.Stage->GetBonusSymbol();
    const bool aBonus = a.type == bonus, bBonus = b.type == bonus;
    if (aBonus != bBonus) return aBonus;
    return WinPerLine(a) > WinPerLine(b);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->SortAwards = BonusFirst;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
