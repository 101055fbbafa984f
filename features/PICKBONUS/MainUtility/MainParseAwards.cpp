// The pick award is presented like a bonus award: it is sorted before ordinary awards and always sends the parser to the
// animate state. Both members are the pack's whole rule; the earlier bodies do not run.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

bool IsSpecial(Game& game, const host::Award& award) {
    return award.type == game.Stage->GetBonusSymbol() || game.Symbol->Attr(award.type, "Pick");
}

bool ShouldGoToAnimate(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const Money& win = game.CurrentAct().win;
    // Measured against the stage utility's bet, which a bonus of its own bet replaces.
    if (win > game.Utility().GetBet()) return true;
    host::MetaGame* const meta = game.host.metaGame;
    if (!game.IsPrototype() && TournamentEnabled(game) && meta && win > Money::FromNumber(meta->GetScoreMultiplier())) return true;
    const host::Award* const current = awards.Find(game.Utility().CurrentAward);
    return current && IsSpecial(game, *current);
}

// Among lineless awards a pick award is special as the bonus award is.
bool SortAwards(ParseAwards& self, const host::Award& a, const host::Award& b) {
    return SortAwardsLeadingWith(self, a, b, IsSpecial, true);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ShouldGoToAnimate = ShouldGoToAnimate;
    parse.SortAwards = SortAwards;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
