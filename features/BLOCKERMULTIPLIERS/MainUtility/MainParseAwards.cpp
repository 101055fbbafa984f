// A winning act animates every multiplier symbol on the screen and counts their values for the win banner; the highest
// multiplier symbol's sound may stand for the win's.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"

namespace rw {
namespace {

// Load lays a parser under this Id over the current one, and Parent(Id) reaches the parser
// beneath. The multipliers are counted into the stage's BlockerStage before the parent parses, so
// the sound choice can read highestMult from there.
constexpr std::string_view Id = "BlockerMultipliers.parseAwards";

// The record is cleared before the win test, so a losing act leaves zeros instead of the previous
// counts. Multipliers with indexes 12 and 13 worth 2 and 3 give a sum of 5 and a highest index of
// 13.
void CountMultipliers(Game& game) {
    StageUtility& utility = game.Utility();
    BlockerStage& count = utility.Ext<BlockerStage>();
    count = {};
    if (game.CurrentAct().win <= 0) return;
    GameStage& stage = *game.Stage;
    const Grid<CellPoint>& reels = ActiveSettings(game).reel;
    for (int reel = 1; reel <= reels.size(); ++reel)
        for (int segment = 1; segment <= reels[reel].size(); ++segment) {
            const int symbol = utility.VisibleSymbols[reel][segment];
            if (!game.Symbol->Attr(symbol, "Multiplier")) continue;
            count.MultiplierThisSpin += MultiplierValue(game, symbol);
            count.highestMult = std::max(count.highestMult, symbol);
            stage.RewindMovie(stage.GetSymbolName(symbol));
            // The animation matrix may lack this cell, hence the lookup by pointer.
            if (bool* const animates = FindCell(utility.AnimateMatrix, reel, segment)) *animates = true;
            utility.SymbolAttr()[reel][segment].animatedWin = true;
        }
    // Taken even when no multiplier is on the screen, as 0.
    if (!utility.highestWin) utility.highestWin = count.highestMult;
}

std::string ParseAwardsBody(ParseAwards& self) {
    CountMultipliers(self.game);
    return self.Parent(Id).CallFor(self);
}

// The highest multiplier replaces the parent's choice when the layout prioritizes it for this
// stage, or when the parent chose a "Royal" symbol. Without a multiplier the parent's choice
// stands.
int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const int type = self.Parent(Id).GetWinningSymbolSoundType(awards);
    const int highest = game.Utility().Ext<BlockerStage>().highestMult;
    if (highest <= 0) return type;
    const bool prioritized = game.LYT.IsTrue(Cat("FEATURE.BLOCKER_MULTIPLIERS_CONFIG.PRIORITIZE_MULTIPLIER_WINSOUND.", game.StageName()));
    return prioritized || game.Symbol->Attr(type, "Royal") ? highest : type;
}

// Both hooks are set on the new layer before it is published as the parser in use.
void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, Id);
    parse->exec = ParseAwardsBody;
    parse->GetWinningSymbolSoundType = GetWinningSymbolSoundType;
    game.MainUtility->parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
