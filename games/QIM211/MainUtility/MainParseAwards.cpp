// The framework's order of the awards, but any symbol with the "Bonus" attribute leads where an award has no paylines, and
// line awards of equal win per payline keep no order. The rules make no one order (10 without lines, 20 on four lines and
// 8 on one go round in a circle); award parsing sorts by insertion, which ends and keeps every award whatever they answer.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool HasBonusSymbol(Game& game, const host::Award& award) {
    return award.type && *award.type >= 0 && game.Stage->CheckSymbolAttr(*award.type, "Bonus");
}

bool SortAwards(ParseAwards& self, const host::Award& a, const host::Award& b) {
    return SortAwardsLeadingWith(self, a, b, HasBonusSymbol, false);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->SortAwards = SortAwards;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
