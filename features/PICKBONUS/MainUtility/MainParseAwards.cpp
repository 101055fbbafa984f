// The pick award is presented like a bonus award: it is sorted before ordinary awards and always sends the parser to the
// animate state.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool IsSpecial(Game& game, const host::Award& award) {
    return award.type == game.Stage->GetBonusSymbol() || game.Symbol->Attr(award.type, "Pick");
}

bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    if (previous(self, awards)) return true;
    const host::Award* const current = awards.Find(self.game.Utility().CurrentAward);
    return current && self.game.Symbol->Attr(current->type, "Pick");
}

// Among lineless awards a pick award is special as the bonus award is; awards with lines sort as before.
bool SortAwards(Previous<&ParseAwards::SortAwards> previous, ParseAwards& self, const host::Award& a, const host::Award& b) {
    if (!a.paylines.empty() && !b.paylines.empty()) return previous(self, a, b);
    const bool aSpecial = IsSpecial(self.game, a), bSpecial = IsSpecial(self.game, b);
    if (aSpecial != bSpecial) return aSpecial;
    return a.win > b.win;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
    parse.SortAwards.Wrap(SortAwards);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
