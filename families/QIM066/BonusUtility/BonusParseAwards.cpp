// Each bonus act with awards counts one win off the meter, and an award of symbol 1 puts two back. While the count stands
// at 4 or below every change has its movie, "WRMeter<from>to<to>"; a climb above 4 has "AdditionalSpin".
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/RunFirst.h"
#include "families/QIM066/QIM066.h"

namespace rw {
namespace {

constexpr int MovieLimit = 4;
constexpr int SymbolThatAddsWins = 1;

bool HasAwardOf(const host::Act& act, int symbol) {
    return std::ranges::any_of(act.awards, [symbol](const host::Award& award) { return award.type == symbol; });
}

// The count has no floor: the host ends the bonus, and the meter shows whatever the count is.
void UpdateWinsRemaining(ParseAwards& self) {
    Game& game = self.game;
    const host::Act& act = game.Utility().ActInPlay();
    if (act.awards.empty()) return;
    WinsRemaining& wins = WinsOf(game);
    const int before = wins.winsRemaining;
    wins.winsRemaining = before - 1 + (HasAwardOf(act, SymbolThatAddsWins) ? 2 : 0);
    if (wins.winsRemaining <= MovieLimit)
        wins.winsRemainingMovie = Cat("WRMeter", before, "to", wins.winsRemaining);
    else if (wins.winsRemaining > before)
        wins.winsRemainingMovie = "AdditionalSpin";
    // A change movie still playing from the parse before starts again from its first frame.
    if (wins.winsRemainingMovie) game.Stage->RewindMovie(*wins.winsRemainingMovie);
}

void CountTheWin(ParseAwards& self) {
    self.Ext<WinsCount>().updateWinsRemaining();
}

void Load(Game& game) {
    Ref<ParseAwards>& parse = game.BonusUtility->parseAwards;
    RunFirst<CountTheWin>(parse, "QIM066.parseAwards");
    parse->Ext<WinsCount>().updateWinsRemaining = UpdateWinsRemaining;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
