// The act's win splits in two: the primary win of the ordinary awards, which the win cycle rolls up, and the mystery win,
// which the reveal pays after the explosion. Mystery awards sort last, and a free-games act animates like any other.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM117.parseAwards";

bool SortAwards(ParseAwards& self, const host::Award& a, const host::Award& b) {
    if (const std::optional<bool> order = MysteryAwardsLast(self.game, a, b)) return *order;
    return self.Parent(Id).SortAwards.Get()(self, a, b);
}

// The bell follows the explosion instead, so that the reveal runs before the free games.
std::string DetermineNextState(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    // A fresh act: its mystery credits are still to pay.
    Mystery(game.Utility()).MysteryPaid = false;
    if (!BonusAct(game)) return self.Parent(Id).DetermineNextState.Get()(self, awards);
    game.Utility().highestWin = game.Stage->GetBonusSymbol();
    return "animate";
}

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    if (self.winSymbols && self.winSymbols->contains("WC")) return 0;
    return self.Parent(Id).GetWinningSymbolSoundType.Get()(self, awards);
}

Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    return game.CurrentAct().win - HoldMysteryWin(game);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    parse.SortAwards = SortAwards;
    parse.DetermineNextState = DetermineNextState;
    parse.GetWinningSymbolSoundType = GetWinningSymbolSoundType;
    parse.ComputeWin = ComputeWin;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
