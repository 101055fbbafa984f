// The act's win splits in two: the primary win, which the win cycle rolls up, and the mystery win, which the reveal pays.
// Mystery awards sort last, and a win with the wild sounds as symbol 0's.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM049/QIM049.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM049.parseAwards";

bool SortAwards(ParseAwards& self, const host::Award& a, const host::Award& b) {
    if (const std::optional<bool> order = MysteryAwardsLast(self.game, a, b)) return *order;
    return self.Parent(Id).SortAwards.Get()(self, a, b);
}

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    const int type = self.Parent(Id).GetWinningSymbolSoundType.Get()(self, awards);
    return self.winSymbols && self.winSymbols->contains("WW") ? 0 : type;
}

Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    return SideBet(game.Utility()).PrimaryWin = game.CurrentAct().win - HoldMysteryWin(game);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    parse.SortAwards = SortAwards;
    parse.GetWinningSymbolSoundType = GetWinningSymbolSoundType;
    parse.ComputeWin = ComputeWin;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
